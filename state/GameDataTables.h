#pragma once
// The six read-only data tables of the package (lists/*.plist), held as read, with
// lookups that never fail: a missing key or a short array yields a null value (and
// is logged once), so a faulty table shows as empty texts and zeros, not a crash.
// The production tables and the motivation bands, read every frame, are also
// kept unpacked.

#include "engine/base/Value.h"

#include <array>
#include <string>
#include <vector>

class GameDataTables {
public:
    static constexpr int kAreaCount = 14;
    static constexpr int kMaxLevel = 100;

    static constexpr const char* kOpeningFile = "lists/db_txt_opening.plist";
    static constexpr const char* kMessageFile = "lists/db_txt_message.plist";
    static constexpr const char* kStageParameterFile = "lists/db_stage_parameter.plist";
    static constexpr const char* kGameParameterFile = "lists/db_game_parameter.plist";
    static constexpr const char* kStageDataFile = "lists/db_stage_data.plist";
    static constexpr const char* kGatFile = "lists/db_gat.plist";
    // All six, in the order load reads them.
    static constexpr const char* kFiles[] = {kOpeningFile,       kMessageFile,   kStageParameterFile,
                                             kGameParameterFile, kStageDataFile, kGatFile};

    // Reads all six files from the resource root, in the order above.
    void load();

    [[nodiscard]] const eng::ValueMap& opening() const { return opening_; }
    [[nodiscard]] const eng::ValueMap& messages() const { return messages_; }
    [[nodiscard]] const eng::ValueMap& gat() const { return gat_; }

    // Records of the stage and game parameters (empty maps when missing).
    [[nodiscard]] const eng::ValueMap& area(int area) const;
    [[nodiscard]] const eng::ValueMap& rare(int rare) const;
    [[nodiscard]] const eng::ValueMap& messageChara(const std::string& id) const;
    [[nodiscard]] const eng::ValueMap& game() const;
    [[nodiscard]] const eng::ValueMap& item(int item) const;
    [[nodiscard]] const eng::ValueVector& itemPrices() const;

    // Production per second and level-up cost of an area at a level; 0 outside 1 … 100.
    [[nodiscard]] double areaSec(int area, int level) const;
    [[nodiscard]] double areaLvup(int area, int level) const;
    // The comma lists of the "game" table, one entry per hundred motivation points.
    [[nodiscard]] const std::vector<int>& motivationBonus() const { return motivationBonus_; }
    [[nodiscard]] const std::vector<int>& motivationDown() const { return motivationDown_; }

    // The value under `key`, or a null value (logged once as a data fault).
    static const eng::Value& field(const eng::ValueMap& map, const std::string& key);
    // Entry `index` of `vector`, or a null value.
    static const eng::Value& entry(const eng::ValueVector& vector, int index);

private:
    struct LevelTable {
        std::array<double, kMaxLevel> sec{};
        std::array<double, kMaxLevel> lvup{};
    };

    void unpack();

    eng::ValueMap opening_;
    eng::ValueMap messages_;
    eng::ValueMap stageParameter_;
    eng::ValueMap gameParameter_;
    eng::ValueMap stageData_;
    eng::ValueMap gat_;

    std::array<LevelTable, kAreaCount> levels_{};
    std::vector<int> motivationBonus_;
    std::vector<int> motivationDown_;
};
