// Our save files against the .NET runtime's own binary serialiser (run under Mono): it must
// read every record we write with the same values and write back the very same bytes, and we
// must read what it writes. Skipped where Mono is not installed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/saves/codec/record_codec.h"
#include "foundation/saves/codec/record_json.h"
#include "foundation/saves/records/record_catalogue.h"
#include "platform/file_io.h"
#include "saves/record_cases.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using saves_test::AllRecordCases;

// Builds the same shape as the peer's JSON files: the class name beside an object of fields. The
// trip through text turns the ordered JSON into the unordered kind.
nlohmann::json ExpectedJson(const Core::Serializable& record) {
    nlohmann::ordered_json fields = Core::RecordToJson(record);
    // Compared unordered: the field order is the byte comparison's business.
    return nlohmann::json{{"class", std::string(record.FullTypeName())},
                          {"fields", nlohmann::json::parse(fields.dump())}};
}

// An unreadable file gives a null value, which never equals the object from ExpectedJson, so the
// comparison fails instead of the read crashing.
nlohmann::json ReadJson(const fs::path& path) {
    auto text = engine::ReadWholeFile(path);
    return text ? nlohmann::json::parse(*text) : nlohmann::json();
}

// Holds the peer's command line and a temporary folder for the files exchanged. A skip in SetUp
// keeps the test body from running.
class MonoPeer : public ::testing::Test {
  protected:
    void SetUp() override {
#if defined(MORVANE_MONO) && defined(MORVANE_SAVE_PEER)
        // The single quotes keep paths with spaces whole when std::system passes the command to
        // the shell.
        _command = std::string("'") + MORVANE_MONO + "' '" + MORVANE_SAVE_PEER + "'";
        // The paths were fixed when the test was built, so their files may have gone by the time
        // it runs.
        if (!fs::exists(MORVANE_MONO) || !fs::exists(MORVANE_SAVE_PEER)) {
            GTEST_SKIP() << "Mono or the compiled save peer is gone";
        }
#else
        GTEST_SKIP() << "Mono is not installed (mono-runtime, mono-mcs)";
#endif
    }

    void RunPeer(const std::string& arguments) {
        // Callers quote their own paths within the arguments. ASSERT needs a function returning
        // void and leaves only this helper on failure.
        std::string command = _command + " " + arguments;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    test_support::TempFolder _folder;
    std::string _command;
};

TEST_F(MonoPeer, ReadsOurFilesWithTheirValuesAndWritesTheSameBytes) {
    fs::path ours = _folder.path() / "ours";
    fs::path theirs = _folder.path() / "theirs";
    fs::create_directories(ours);
    for (const auto& recordCase : AllRecordCases()) {
        ASSERT_TRUE(engine::WriteFileAtomically(ours / (recordCase.name + ".save"),
                                                Core::EncodeRecord(*recordCase.make())));
    }
    RunPeer("reserialize '" + ours.string() + "' '" + theirs.string() + "'");

    for (const auto& recordCase : AllRecordCases()) {
        SCOPED_TRACE(recordCase.name);
        fs::path base = theirs / (recordCase.name + ".save");
        fs::path error = base;
        error += ".error";
        // The message is evaluated only when the assertion fails, which is when the error file
        // exists to be read.
        ASSERT_FALSE(fs::exists(error)) << *engine::ReadWholeFile(error);
        fs::path values = base;
        // Here the suffix is added to the full name, giving coin.save.json. The peer's "write"
        // mode replaces the extension instead, as the next test expects.
        values += ".json";
        auto record = recordCase.make();
        EXPECT_EQ(ReadJson(values), ExpectedJson(*record));
        auto written = engine::ReadWholeFile(base);
        ASSERT_TRUE(written);
        EXPECT_TRUE(*written == Core::EncodeRecord(*record))
            << "the runtime wrote different bytes for the same record";
    }
}

TEST_F(MonoPeer, OurReaderReadsWhatTheRuntimeWrote) {
    RunPeer("write '" + _folder.path().string() + "'");
    // A set, so several files of one class count once. Its size must match the catalogue at the
    // end, which catches a kind the peer did not write.
    std::set<std::string> kinds;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(_folder.path())) {
        if (entry.path().extension() != ".save") {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        ++files;
        auto record = Core::DecodeAnyRecord(*engine::ReadWholeFile(entry.path()));
        fs::path values = entry.path();
        values.replace_extension(".json");
        EXPECT_EQ(ExpectedJson(*record), ReadJson(values));
        kinds.emplace(record->FullTypeName());
    }
    EXPECT_GE(files, 12);
    EXPECT_EQ(kinds.size(), Core::SaveRecordCatalogue().size()) << "a record kind went unread";
}

}  // namespace
