// Routine: a coroutine that a component starts and that waits for time, tweens, events or other routines.
//
// A routine outlives the call that starts it, so it takes its arguments by value. GCC 12 destroys some
// temporaries of a co_await expression twice: there, lambdas capture only `this`, references and numbers, and
// braced records are named first.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>

#include "platform/engine/core/event.h"

namespace kelvor {

class RoutineRun;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineRun* run = nullptr;
    Handle caller;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Awaiting a routine runs it as part of the waiting one.
  bool await_ready() const noexcept { return false; }
  void await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend class RoutineRun;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// A handle on a started routine. Dropping it does not stop the routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

  bool IsRunning() const;
  void Stop();

 private:
  std::weak_ptr<RoutineRun> run_;
};

// Base of everything a routine can wait for. The wait is the owner of what it sets up, so a routine that is
// dropped leaves nothing behind.
class Wait : public Tracked {
 public:
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine);
  void await_resume() const {}

 protected:
  ~Wait() = default;
  virtual void Begin() = 0;
  // The routine goes on inside this call, or, if Begin is still running, straight after it.
  void Finish();
  // Finish as a plain action: harmless when called again or after the routine is gone.
  Action Finisher();

 private:
  RoutineRun* run_ = nullptr;
};

// co_await Seconds(0.5f), in scaled time.
class Seconds final : public Wait {
 public:
  explicit Seconds(float seconds) : seconds_(seconds) {}

 private:
  void Begin() override;
  float seconds_;
};

class NextFrame final : public Wait {
  void Begin() override;
};

// co_await Until([&] { return load.IsDone(); }): asks now and then once a frame.
class Until final : public Wait {
 public:
  explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}

 private:
  void Begin() override;
  std::function<bool()> condition_;
};

// co_await Completion([&](Action done) { card->Flip(0.3f, done); })
class Completion final : public Wait {
 public:
  explicit Completion(std::function<void(Action)> start) : start_(std::move(start)) {}

 private:
  void Begin() override { start_(Finisher()); }
  std::function<void(Action)> start_;
};

// const Reply reply = co_await Answer<Reply>([&](auto done) { service.Ask({this, done}); })
template <class T>
class Answer final : public Wait {
 public:
  using Done = std::function<void(T)>;
  explicit Answer(std::function<void(Done)> ask) : ask_(std::move(ask)) {}
  T await_resume() { return std::move(*value_); }

 private:
  void Begin() override {
    ask_([self = Ref<Answer>(this)](T value) {
      if (!self) return;
      self->value_.emplace(std::move(value));
      self->Finish();
    });
  }
  std::function<void(Done)> ask_;
  std::optional<T> value_;
};

// co_await Raised(event): until its next raise.
template <class... Args>
class Raised final : public Wait {
 public:
  explicit Raised(Event<Args...>& event) : event_(event) {}

 private:
  void Begin() override {
    event_.Add(this, [this](Args...) { Finish(); });
  }
  Event<Args...>& event_;
};

}  // namespace kelvor
