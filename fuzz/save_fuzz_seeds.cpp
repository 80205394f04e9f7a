// Writes one file per save record kind (defaults, and some filled) into a folder, as a seed
// corpus for save_reader_fuzz. Usage: save_fuzz_seeds FOLDER

#include <filesystem>
#include <fstream>
#include <iostream>

#include "foundation/saves/codec/record_codec.h"
#include "foundation/saves/records/analytics_data.h"
#include "foundation/saves/records/played_vip_levels_data.h"
#include "foundation/saves/records/progression_save_data.h"
#include "foundation/saves/records/record_catalogue.h"
#include "foundation/saves/records/store_save_data.h"
#include "foundation/saves/records/texture_save_data.h"

namespace {

void Write(const std::filesystem::path& file, const Core::Serializable& record) {
    // Binary mode keeps the encoded bytes free of newline translation, and the temporary stream
    // closes the file at the end of the statement.
    std::ofstream(file, std::ios::binary) << Core::EncodeRecord(record);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: save_fuzz_seeds FOLDER\n";
        return 2;
    }
    std::filesystem::path folder = argv[1];
    // Creates missing parent folders too and accepts an existing folder, so a second run writes
    // over its own seeds.
    std::filesystem::create_directories(folder);
    int index = 0;
    for (const Core::SaveRecordKind& kind : Core::SaveRecordCatalogue()) {
        // Numbered from 0 in catalogue order, so reordering the catalogue gives a kind another
        // file name.
        Write(folder / ("defaults-" + std::to_string(index++)), *kind.make());
    }
    // The filled records add values that must survive the round trip save_reader_fuzz checks.
    Core::VN_ProgressionSystem_CoreProgressionsSaveData cores;
    cores.coreProgressions["Core_A"] = 3;
    // A negative value beside a positive one puts both signs into the seed.
    cores.coreProgressions["Core_B"] = -1;
    Write(folder / "core-progressions", cores);
    BaseProject::StoreSystem::RoomUnlockData rooms;
    rooms.isRoomsUnlocked[2] = true;
    // Stored explicitly, so the seed sets both truth values.
    rooms.isRoomsUnlocked[5] = false;
    Write(folder / "room-unlocks", rooms);
    BaseProject::VipLevels::VN_VipLevels_PlayedVipLevelsData vip;
    vip.playedVipLevels = {4, 8, 15};
    Write(folder / "played-vip-levels", vip);
    BaseProject::SDK::VN_Analytics_AnalyticsData analytics;
    analytics.vipMission.missionID = 12;
    Write(folder / "analytics", analytics);
    PhotoSystem::Scripts::Data::VN_Photo_TextureSaveData photo;
    // Only the bytes and the width are set; whatever else the record holds keeps its default.
    photo.rawTextureData = std::vector<std::uint8_t>{1, 2, 3, 4};
    photo.width = 2;
    Write(folder / "texture", photo);
    return 0;
}
