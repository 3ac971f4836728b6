// vork-cli decode FILE: reads a save string with the game's own reader and prints its metadata and record as
// JSON, or the reader's log lines and a non-zero exit when it refuses the save.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "save/GameDataJson.h"
#include "save/LoadedGame.h"
#include "save/SaveLog.h"

namespace vork::cli {

int DecodeCommand(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: vork-cli decode FILE\n");
        return 2;
    }
    std::ifstream file(argv[2], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "cannot open %s\n", argv[2]);
        return 2;
    }
    std::ostringstream text;
    text << file.rdbuf();

    // The reader's lines are the reasons of a refusal: show them on stderr.
    const auto previous = SaveLog::SetSink([](SaveLog::LogLevel, std::string_view line) {
        std::cerr << line << '\n';
    });
    LoadedGame slot;
    slot.LoadCombinedSave(text.str());
    SaveLog::SetSink(previous);
    if (!slot.ValidSave() || !slot.metaData) {
        std::fprintf(stderr, "save refused: %s\n", ToString(slot.LoadResult()).c_str());
        return 1;
    }
    nlohmann::ordered_json out;
    out["metaData"] = ToJson(*slot.metaData);
    out["record"] = ToJson(*slot.mainData);
    std::cout << out.dump(1) << '\n';
    return 0;
}

}  // namespace vork::cli
