// A headless game scene with its snapshot manager, and the table-driven values the snapshot tests use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "../support/SaveString.h"
#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "platform/Runtime.h"
#include "save/GameDataManager.h"
#include "save/format/GameData.h"
#include "save/snapshot/SnapshotCopies.h"

namespace vork::test {

// Unlike HeadlessScene, this steps no frame, so a save taken right after the constructor holds
// what the scene load and the test's own writes left.
struct TestScene {
  platform::Runtime runtime;
  GameSceneManagers m;
  GameDataManager* gdm = nullptr;

  TestScene() {
    // The name must be registered before LoadScene can load it, and Find needs the loaded scene's
    // managers.
    GameScene::Register(runtime);
    runtime.LoadScene(GameScene::kGameSceneName);
    m = GameScene::Find(runtime);
    gdm = m.Get<GameDataManager>();  // the scene makes its own
    gdm->SetManagers(m);
  }
  // Dereferences without a check, so T must be a manager the scene built.
  template <class T>
  T& Get() const {
    return *m.Get<T>();
  }
};

// A companion the load keeps: two slots of bonus values and a template the game has.
inline std::shared_ptr<WaifuData> LoadableWaifu(std::int32_t id = 0) {
  auto w = std::make_shared<WaifuData>();
  w->WaifuID = id;
  w->BonusIDs = MakeNetArray<std::int32_t>({1, 2});
  w->BonusValue = MakeNetArray<double>({0.5, 0.25});
  return w;
}

// A value for member k that no other member gets.
inline double DistinctDouble(std::size_t k) { return 1000.0 + static_cast<double>(k) + 0.25; }
inline std::int32_t DistinctInt(std::size_t k) { return 100000 + static_cast<std::int32_t>(k); }
// The member number goes into the exponent and the mantissa stays 1.5: k = 7 gives exponent 1007.
inline BigValue DistinctBig(std::size_t k) { return BigValue::Raw(1.5, 1000 + static_cast<std::int64_t>(k)); }
inline NetString DistinctString(std::size_t k) { return "text " + std::to_string(k); }
// The half is exact in a float for k below 2^23, so HoldsDistinct can compare with ==.
inline float DistinctFloat(std::size_t k) { return static_cast<float>(k) + 0.5f; }

// Compares both parts exactly, with no tolerance.
inline bool Same(const BigValue& a, const BigValue& b) { return a.mantissa == b.mantissa && a.exponent == b.exponent; }

// Joins the lambdas' call operators into one overload set, from which std::visit picks by pointer
// type.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Fields without a pointer are left alone. Flags all get true, so they cannot tell one member from
// another.
inline void SetDistinct(const snapshot::OwnerField& field, std::size_t k) {
  std::visit(Overloaded{[](std::monostate) {}, [k](double* v) { *v = DistinctDouble(k); },
                        [k](std::int32_t* v) { *v = DistinctInt(k); }, [k](BigValue* v) { *v = DistinctBig(k); },
                        [k](NetString* v) { *v = DistinctString(k); }, [k](float* v) { *v = DistinctFloat(k); },
                        [](bool* v) { *v = true; }},
             field);
}

// Takes the k that SetDistinct was given: a double set for k = 8 holds 1008.25 and fails for k =
// 7, which expects 1007.25. A monostate gives false, so callers skip those members first.
inline bool HoldsDistinct(const snapshot::OwnerField& field, std::size_t k) {
  return std::visit(Overloaded{[](std::monostate) { return false; }, [k](double* v) { return *v == DistinctDouble(k); },
                               [k](std::int32_t* v) { return *v == DistinctInt(k); },
                               [k](BigValue* v) { return Same(*v, DistinctBig(k)); },
                               [k](NetString* v) { return *v == DistinctString(k); },
                               [k](float* v) { return *v == DistinctFloat(k); }, [](bool* v) { return *v; }},
                    field);
}

}  // namespace vork::test
