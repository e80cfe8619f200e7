/*
 * Reuses objects by switching them off and on. Whether one is out is not stored but read from its
 * active flag, so switching it off by any route returns it. Spawn takes a member from the shared
 * stock or builds one, then places it and switches it on.
 */
#include "engine/scene/object_pool.h"

#include <stdexcept>

namespace engine {

class ObjectPool::Member : public Component {
 public:
  bool IsOut() const { return Owner().IsActive(); }
  void GoBack() { Owner().SetActive(false); }
  // Otherwise the lifetime call of one use could end the next: with a lifetime of 5, an object
  // taken back at 2 and spawned at 3 would go at 5, not 8.
  void Disabled() override { CancelAllDelayed(); }

  uint64_t spawnNumber = 0;
};

struct ObjectPool::Stock {
  // One that is back, or at the limit the one that has been out longest. Null when a new one is needed.
  Member* Reusable() {
    // Objects that went with a scene must not count towards the limit.
    std::erase_if(members, [](const Ref<Member>& member) { return !member || member->Owner().IsDoomed(); });
    Member* oldest = nullptr;
    for (const auto& member : members) {
      if (!member->IsOut()) return member.Get();
      if (!oldest || member->spawnNumber < oldest->spawnNumber) oldest = member.Get();
    }
    return options.limit > 0 && std::ssize(members) >= options.limit ? oldest : nullptr;
  }

  Member& MakeMember() {
    Member* made = nullptr;
    Instantiate([&](Object& object) {
      build(object);
      made = &object.Add<Member>();
      // Switched off before Instantiate wakes it, so Spawn can place it first.
      object.SetActive(false);
    });
    return *members.emplace_back(made);
  }

  Template build;
  PoolOptions options;
  std::vector<Ref<Member>> members;
  uint64_t spawned = 0;
};

ObjectPool::ObjectPool(Template build, PoolOptions options)
    : stock_(build ? std::make_shared<Stock>(Stock{std::move(build), options}) : nullptr) {}

Object& ObjectPool::Spawn(Vec3 position, Quat rotation) const {
  if (!stock_) throw std::logic_error("spawned from an unset pool");
  Member* const reusable = stock_->Reusable();
  Member& member = reusable ? *reusable : stock_->MakeMember();
  member.GoBack();
  member.spawnNumber = ++stock_->spawned;

  Object& object = member.Owner();
  object.SetParent(nullptr);
  object.SetPosition(position).SetRotation(rotation);
  // Must follow GoBack, as Disabled cancels delayed calls.
  if (stock_->options.lifetime > 0) member.After(stock_->options.lifetime, &Member::GoBack);
  object.SetActive(true);
  return object;
}

void ObjectPool::TakeBack(const Ref<Object>& object) {
  if (!object) return;
  if (const auto member = object->Get<Member>()) {
    member->GoBack();
  } else {
    object->Destroy();
  }
}

}  // namespace engine
