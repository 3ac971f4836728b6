// A whole save (snapshot + save string) and a whole load (save string + restore) of a full game scene.
// Goals on the reference machine: a save under 10 ms, a load under 20 ms.
#include <benchmark/benchmark.h>

#include "game/AllManagers.h"
#include "game/GameScene.h"
#include "platform/Runtime.h"
#include "save/GameDataManager.h"
#include "save/SaveManager.h"
#include "save/format/GameData.h"
#include "save/format/LoadedGame.h"
#include "save/snapshot/SnapshotCopies.h"

namespace vork {
namespace {

// A loaded game scene filled with data, next to the managers that save and restore it. Each
// benchmark builds its own before the timed loop, so the setup is not measured.
struct BenchScene {
  platform::Runtime runtime;
  GameSceneManagers m;
  GameDataManager* gdm = nullptr;

  BenchScene() {
    // The order matters: the scene is registered before it is loaded by name, and Find looks up
    // the managers of the scene just loaded.
    GameScene::Register(runtime);
    runtime.LoadScene(GameScene::kGameSceneName);
    m = GameScene::Find(runtime);
    gdm = m.Get<GameDataManager>();
    gdm->SetManagers(m);
    // Every scalar field the rule copies non-zero, and a few companions and slimes, so the stream is full size.
    for (std::size_t k = 0; k < snapshot::kMemberCount; ++k) {
      // The visitor gets a pointer straight into a manager of this scene, so writing through it
      // changes what the next snapshot reads. A number at k = 0 gets 1 and one at k = 41 gets 42,
      // which is why k itself is not used.
      std::visit(
          [k](auto field) {
            using P = decltype(field);
            // A monostate alternative holds no pointer, so that member is passed over and no
            // dereference of it is compiled.
            if constexpr (!std::is_same_v<P, std::monostate>) {
              using T = std::remove_pointer_t<P>;
              if constexpr (std::is_same_v<T, NetString>)
                *field = "text " + std::to_string(k);
              else if constexpr (std::is_same_v<T, BigValue>)
                *field = BigValue(1.5, static_cast<std::int64_t>(k));
              else if constexpr (std::is_same_v<T, bool>)
                *field = true;
              else
                *field = static_cast<T>(k + 1);
            }
          },
          snapshot::OwnerFieldOf(static_cast<snapshot::MemberId>(k), m));
    }
    WaifuMain& wm = *m.Get<WaifuMain>();
    // Companions 0 to 29 go to the harem and 30 to 39 to the museum, so both lists hold entries.
    for (int i = 0; i < 40; ++i) {
      auto w = std::make_shared<WaifuData>();
      w->randWant = std::make_shared<platform::SeededRandom>(i);
      w->randLevel = std::make_shared<platform::SeededRandom>(i + 1);
      w->BonusIDs = MakeNetArray<std::int32_t>({1, 2, 3});
      w->BonusValue = MakeNetArray<double>({1.5, 2.5, 3.5});
      (i < 30 ? wm.harem : wm.museum).push_back(w);
    }
    for (int i = 0; i < 6; ++i) m.Get<SlimeAdventures>()->SlimeParty.push_back(std::make_shared<SlimeData>());
  }
  std::string Save() {
    auto record = gdm->GetDataSnapshot();
    // A fixed time keeps the clock out of the save string.
    return saves.BuildSaveString(*record, platform::DateTime::FromParts(2026, 12, 27, 12, 0, 0));
  }

  SaveManager saves;
};

void BM_SnapshotAndSaveString(benchmark::State& state) {
  BenchScene scene;
  for (auto _ : state) benchmark::DoNotOptimize(scene.Save());
}
BENCHMARK(BM_SnapshotAndSaveString)->Unit(benchmark::kMillisecond);

void BM_SaveStringAndRestore(benchmark::State& state) {
  BenchScene scene;
  // Built once outside the loop, so only the parse and the restore are timed.
  const std::string text = scene.Save();
  for (auto _ : state) {
    LoadedGame loaded;
    loaded.LoadCombinedSave(text);
    // Checked before mainData is dereferenced. SkipWithError does not leave the loop by itself,
    // hence the break.
    if (!loaded.ValidSave()) {
      state.SkipWithError("the save string was refused");
      break;
    }
    scene.gdm->LoadDataFromSnapshot(*loaded.mainData);
  }
}
BENCHMARK(BM_SaveStringAndRestore)->Unit(benchmark::kMillisecond);

void BM_SnapshotOnly(benchmark::State& state) {
  BenchScene scene;
  for (auto _ : state) benchmark::DoNotOptimize(scene.gdm->GetDataSnapshot());
}
BENCHMARK(BM_SnapshotOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vork
