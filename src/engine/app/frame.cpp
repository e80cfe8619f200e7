/*
 * Runs one frame as a fixed series of phases: input, web replies, physics steps, update, layout,
 * drawing, and the closing work. RunFrame starts the clock, calls each phase in turn and adds up
 * the time of all but drawing in updateTime, which LastUpdateMilliseconds reads. Waiting sequences
 * are resumed at their own point within the phases.
 */
#include "engine/app/frame.h"

#include <chrono>

#include "engine/animation/animator.h"
#include "engine/app/display.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/stored_settings.h"
#include "engine/input/input_mapping.h"
#include "engine/input/raw_input.h"
#include "engine/physics/physics.h"
#include "engine/render/drawing.h"
#include "engine/scene/clock.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/step_smoothing.h"
#include "engine/web/http.h"
#include "engine/widgets/stage.h"

namespace engine {
namespace {

std::chrono::duration<float, std::milli> updateTime;

void TakeInput() {
  RawInput::BeginFrame();
  RouteWidgetInput();

  Lifecycle::RunStarts();

  InputMapping::Gather();
}

void TakeReplies() {
  FrameHooks::onReceive();
  Http::Poll();
  ResumeSequences(SequencePhase::Replies);
}

void StepPhysics() {
  Lifecycle::RunStarts();
  // Runs as many steps as the clock hands out, possibly none in a frame; AfterSteps follows either
  // way.
  while (Clock::NextStep()) {
    StepSmoothing::BeforeStep();
    Lifecycle::RunPass(Lifecycle::kPhysicsStep);
    Physics::Step();
    ResumeSequences(SequencePhase::PhysicsStep);
  }
  StepSmoothing::AfterSteps();
}

void Update() {
  Lifecycle::RunPass(Lifecycle::kFrame);
  ResumeSequences(SequencePhase::Frame);
  // Comes after the frame pass and before the after-frame pass, so the latter can adjust what the
  // animators have set.
  Animator::UpdateAll();
  Lifecycle::RunPass(Lifecycle::kAfterFrame);
  FrameHooks::onSend();
  Audio::Update();
}

void LayOut() {
  Lifecycle::RunStarts();
  LayOutWidgets();
}

void Draw() {
  if (!Display::canDraw) return;
  Drawing::DrawFrame(CanvasOverlays());
  FrameHooks::onDrawn();
}

void EndFrame() {
  ResumeSequences(SequencePhase::EndOfFrame);
  // Doomed objects go before a scene change is applied, and both wait until layout and drawing are
  // done with the old scene.
  Lifecycle::DestroyDoomed();
  Scenes::ApplyChange();
  StoredSettings::SaveInBackgroundWhenDue();
}

}  // namespace

void RunFrame(float seconds) {
  Clock::BeginFrame(seconds);
  updateTime = {};
  for (const auto phase : {TakeInput, TakeReplies, StepPhysics, Update, LayOut, Draw, EndFrame}) {
    const auto began = std::chrono::steady_clock::now();
    // Each phase has its own guard: an exception drops the rest of that phase, but later phases
    // still run, so EndFrame is reached even when Update throws.
    try {
      phase();
    } catch (const std::exception& error) {
      LogError("Outside any component: {}", error.what());
    }
    if (phase != Draw) updateTime += std::chrono::steady_clock::now() - began;
  }
}

float LastUpdateMilliseconds() { return updateTime.count(); }

}  // namespace engine
