// The coin record is saved on every coin batch: encoding it, handing the save to the background
// writer (what a frame pays), the save all the way to its file (crash-safe: temporary file,
// flush to disk, rename; what the writer's thread pays), and reading it back.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "bench/bench_folder.h"
#include "foundation/saves/codec/record_codec.h"
#include "foundation/saves/main_user_data_saver.h"
#include "foundation/saves/records/coin_save_data.h"
#include "foundation/saves/save_utility.h"
#include "foundation/saves/user_data_controller.h"
#include "platform/engine.h"

namespace {

namespace fs = std::filesystem;
using Core::VN_Coinsystem_CoinSaveData;
using Core::VN_DataControl_UserDataController;

// An engine whose persistent data folder is a fresh temporary folder, removed afterwards.
class BenchGame {
  public:
    BenchGame() : _folder("save-bench"), _game(_folder.Options()) {
        Core::VN_GameManagement_MainUserDataSaver::CreateDirectoryIfNotExists();
    }

  private:
    bench_support::BenchFolder _folder;
    engine::Engine _game;
};

void BM_EncodeCoinRecord(benchmark::State& state) {
    VN_Coinsystem_CoinSaveData record;
    for (auto _ : state) {
        record.coinAmount += 7;
        benchmark::DoNotOptimize(Core::EncodeRecord(record));
    }
}
BENCHMARK(BM_EncodeCoinRecord);

void BM_DecodeCoinRecord(benchmark::State& state) {
    VN_Coinsystem_CoinSaveData record;
    record.coinAmount = 123456;
    std::string bytes = Core::EncodeRecord(record);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Core::DecodeRecord<VN_Coinsystem_CoinSaveData>(bytes));
    }
}
BENCHMARK(BM_DecodeCoinRecord);

void BM_SaveCoinRecord(benchmark::State& state) {
    BenchGame game;
    VN_Coinsystem_CoinSaveData record;
    for (auto _ : state) {
        record.coinAmount += 7;
        VN_DataControl_UserDataController::SaveData(record, "");
    }
}
BENCHMARK(BM_SaveCoinRecord)->Unit(benchmark::kMicrosecond);

void BM_SaveCoinRecordToDisk(benchmark::State& state) {
    BenchGame game;
    VN_Coinsystem_CoinSaveData record;
    for (auto _ : state) {
        record.coinAmount += 7;
        VN_DataControl_UserDataController::SaveData(record, "");
        Core::VN_SavingSystem_SaveUtility::FlushWrites();
    }
}
BENCHMARK(BM_SaveCoinRecordToDisk)->Unit(benchmark::kMicrosecond);

void BM_ReadCoinRecord(benchmark::State& state) {
    BenchGame game;
    VN_Coinsystem_CoinSaveData record;
    record.coinAmount = 99;
    VN_DataControl_UserDataController::SaveData(record, "");
    Core::VN_SavingSystem_SaveUtility::FlushWrites();  // read from the file itself
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            VN_DataControl_UserDataController::ReadData<VN_Coinsystem_CoinSaveData>(""));
    }
}
BENCHMARK(BM_ReadCoinRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
