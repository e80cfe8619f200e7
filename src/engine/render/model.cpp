/*
 * Turns models into entries of a draw list, either one by one or gathered into figures. A figure
 * marks the models it takes with the list's number, and a marked model then adds nothing itself,
 * so figures must be described before their models. Merged meshes are kept from list to list.
 */
#include "engine/render/model.h"

#include "engine/render/coarse_mesh.h"
#include "engine/render/draw_list.h"
#include "engine/render/quality.h"

namespace engine {
namespace {

MeshData Merge(const std::vector<std::shared_ptr<Mesh>>& parts) {
  MeshData merged;
  for (size_t part = 0; part < parts.size(); ++part) {
    const MeshData& data = parts[part]->Data();
    // Indices go in before the vertices, while the size still tells where this part starts: after
    // a part of 24 vertices, index 0 becomes 24. The slot set below ties each vertex to its part's
    // matrix.
    for (const uint32_t index : data.indices) merged.indices.push_back(index + merged.vertices.size());
    for (const Vertex& vertex : data.vertices) merged.vertices.emplace_back(vertex).slot = part;
  }
  return merged;
}

// Starts at the parent, so a figure does not find itself. A disabled outer figure takes nothing
// in.
bool IsWithinOthers(const PosedModels& figure) {
  const auto parent = figure.Owner().Parent();
  const auto outer = parent ? parent->GetInParents<PosedModels>() : nullptr;
  return outer && outer->IsEnabled();
}

}  // namespace

void Model::SetOwnTexture(std::shared_ptr<Texture> texture) {
  // Copies the material first, so that other models sharing it keep their texture.
  material = std::make_shared<Material>(material ? *material : Material());
  material->texture = std::move(texture);
}

void Model::Describe(DrawList& list) {
  if (!mesh || !material || takenByFigureFor_ == list.number) return;
  MeshDraw draw{.mesh = mesh.get(), .material = *material, .layer = Owner().layer};
  draw.AddPart(Owner().WorldMatrix(), mesh->Bounds());
  list.meshes.push_back(std::move(draw));
}

std::vector<PosedModels::Batch> PosedModels::TakeModels(const DrawList& list) {
  std::vector<Batch> batches;
  Owner().VisitComponents(Among::Active, [&](Component& component) {
    auto* model = dynamic_cast<Model*>(&component);
    if (!model || !model->IsEnabled() || !model->mesh || !model->material) return true;
    model->takenByFigureFor_ = list.number;
    // Materials are compared by value, so equal copies share a batch. The 65th part opens another.
    auto batch = std::ranges::find_if(batches, [&](const Batch& each) {
      return each.material == *model->material && each.parts.size() < kPartsPerDraw;
    });
    if (batch == batches.end()) batch = batches.insert(batch, {*model->material});
    batch->parts.push_back(model->mesh);
    batch->joints.push_back(&model->Owner());
    return true;
  });
  return batches;
}

void PosedModels::Describe(DrawList& list) {
  if (IsWithinOthers(*this)) return;
  const std::vector<Batch> batches = TakeModels(list);
  merged_.resize(batches.size());
  for (size_t index = 0; index < batches.size(); ++index) {
    const auto& [material, parts, joints] = batches[index];
    Merged& merged = merged_[index];
    // Only a change of the parts or their order rebuilds the meshes; moving joints or changing a
    // colour does not.
    if (merged.parts != parts) {
      merged = {parts, std::make_shared<Mesh>([all = parts] { return Merge(all); })};
      for (int level = 0; level < kCoarseLevels; ++level) {
        merged.coarse[level] = std::make_shared<Mesh>(
            [all = parts, cell = kCoarseCells[level]] { return Coarsened(Merge(all), cell); });
      }
    }

    // The draw holds plain pointers, and merged_ keeps their meshes alive.
    MeshDraw draw{.mesh = merged.mesh.get(), .material = material, .layer = Owner().layer, .isFigure = true};
    for (int level = 0; level < kCoarseLevels; ++level) draw.coarse[level] = merged.coarse[level].get();
    // Parts are added in the order that Merge numbered them.
    for (size_t part = 0; part < parts.size(); ++part)
      draw.AddPart(joints[part]->WorldMatrix(), parts[part]->Bounds());
    list.meshes.push_back(std::move(draw));
  }
}

}  // namespace engine
