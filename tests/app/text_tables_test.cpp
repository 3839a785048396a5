// The shipped string tables: every language of assets/texts/languages.txt, every English key
// translated in each of them, the config asset built from the text files as they are (a
// difference names only the keys that differ), and every key the code and the pack file use
// present in English.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/texts_tool.hpp"
#include "economy/currency/no_currency_texts.hpp"
#include "economy/hints/hints_texts.hpp"
#include "economy/marketplace/marketplace_texts.hpp"
#include "economy/result/result_texts.hpp"
#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/resources.hpp"
#include "gameplay/flow/gameplay_texts.hpp"
#include "gameplay/hud/hud_texts.hpp"
#include "generation/level_pack_data.hpp"
#include "support/run_process.hpp"
#include "support/shipped_languages.hpp"
#include "ui/settings/settings_texts.hpp"
#include "ui/tabs/tab_texts.hpp"

namespace vora {
namespace {

// The directory comes from a build definition, so the tests that use it read the assets folder in
// place, whatever the working directory.
const std::filesystem::path kAssets = VORA_ASSETS_DIR;

// Compares the table codes with the language list first, as ordered vectors, then checks each
// table against the English one as a set of keys. English goes through the same loop, so its own
// texts are checked for emptiness too.
TEST(TextTables, EveryLanguageHasEveryEnglishKeyWithAText) {
    const auto shipped = testing::ShippedTables();
    const LocalizationConfig& config = *shipped;
    std::vector<std::string> codes;
    for (const LanguageData& data : config.languages) codes.push_back(data.language.ToCode());
    std::vector<std::string> listed;
    // Each listed code goes through Language and back, so both vectors hold the spelling ToCode
    // gives and differ only when the languages or their order do.
    for (const std::string& code : testing::ShippedLanguages())
        listed.push_back(Language::FromCode(code).ToCode());
    ASSERT_FALSE(listed.empty()) << "assets/texts/languages.txt lists no language";
    EXPECT_EQ(codes, listed) << "the tables are those of assets/texts/languages.txt, in its order";
    const LanguageData* english = config.GetLanguageData(Language::EN);
    ASSERT_NE(english, nullptr);
    // An empty English table would make the key checks below pass for other empty tables, so the
    // test stops here.
    ASSERT_FALSE(english->idsList.empty());
    for (const LanguageData& data : config.languages) {
        SCOPED_TRACE(data.language.ToCode());
        std::set<std::string> keys;
        for (const IDSData& ids : data.idsList) {
            EXPECT_FALSE(ids.value.empty()) << ids.key << " has an empty text";
            keys.insert(ids.key);
        }
        for (const IDSData& ids : english->idsList) EXPECT_TRUE(keys.count(ids.key)) << "missing " << ids.key;
        // With every English key found above, equal counts mean equal sets: 3 English keys against
        // 4 in a table leaves one extra. The left side counts distinct keys and the right side
        // list entries, so a key repeated in English fails here as well, even on the English pass.
        EXPECT_EQ(keys.size(), english->idsList.size()) << "keys that English does not have";
    }
}

// What differs between the config asset and the import of the text files, one line each: a
// language in one of them only, a key missing from one side, a text that differs, the order.
std::string TableDifferences(const LocalizationConfig& asset, const LocalizationConfig& texts) {
    // Lines are gathered in a fixed order the tests below rely on: languages found only in the
    // texts, then the asset's languages in asset order. A difference in order is reported only
    // where nothing else differs, since a missing entry would shift all that follow it.
    std::string found;
    auto codes = [](const LocalizationConfig& config) {
        std::vector<std::string> list;
        for (const LanguageData& data : config.languages) list.push_back(data.language.ToCode());
        return list;
    };
    // The pointer leads into the config passed in, so it is good only while that config lives and
    // its language list is unchanged. Null means the code is absent.
    auto byCode = [](const LocalizationConfig& config, const std::string& code) -> const LanguageData* {
        for (const LanguageData& data : config.languages)
            if (data.language.ToCode() == code) return &data;
        return nullptr;
    };
    for (const std::string& code : codes(texts))
        if (!byCode(asset, code)) found += code + ": in the text files, not in the asset\n";
    for (const std::string& code : codes(asset)) {
        const LanguageData* fromTexts = byCode(texts, code);
        if (!fromTexts) {
            found += code + ": in the asset, not in the text files\n";
            continue;
        }
        // The code was taken from the asset itself, so this lookup finds an entry and the result
        // can be dereferenced.
        const LanguageData& fromAsset = *byCode(asset, code);
        // A working copy that shrinks: each key met in the text file is erased from it, and what
        // is left at the end exists only in the asset. Being a map, it lists those leftovers
        // sorted by key, not in asset order.
        std::map<std::string, std::string> assetTexts;
        for (const IDSData& ids : fromAsset.idsList) assetTexts.emplace(ids.key, ids.value);
        std::string keys;
        for (const IDSData& ids : fromTexts->idsList) {
            const auto it = assetTexts.find(ids.key);
            if (it == assetTexts.end())
                keys += code + ": " + ids.key + " is not in the asset\n";
            else if (it->second != ids.value)
                keys += code + ": " + ids.key + " is \"" + it->second + "\" in the asset, \"" + ids.value +
                        "\" in the text file\n";
            // Done last, because the branches above still read the text through the iterator. A
            // key listed twice in the texts finds nothing the second time and is reported as not
            // in the asset.
            assetTexts.erase(ids.key);
        }
        for (const auto& [key, value] : assetTexts) keys += code + ": " + key + " is not in the text file\n";
        // The lists are compared in order only once keys and texts agree. A key repeated in the
        // asset also ends up here: the map kept one copy, but the list is longer, so the vectors
        // differ.
        if (keys.empty()) {
            std::vector<std::string> assetOrder, textOrder;
            for (const IDSData& ids : fromAsset.idsList) assetOrder.push_back(ids.key);
            for (const IDSData& ids : fromTexts->idsList) textOrder.push_back(ids.key);
            if (assetOrder != textOrder) keys = code + ": the keys are in another order\n";
        }
        found += keys;
    }
    // With nothing found so far, both sides hold the same languages, so unequal code lists can
    // only differ in how they are arranged.
    if (found.empty() && codes(asset) != codes(texts)) found = "the languages are in another order\n";
    return found;
}

TEST(TextTables, TheAssetIsTheImportOfTheTextFiles) {
    LocalizationConfig imported;
    // The capture must be open before the import runs, or the message about a repeated key would
    // not be in it.
    ScopedLogCapture log;
    ImportTextTables(kAssets / "texts", imported);
    EXPECT_FALSE(log.Contains("already exists")) << "a text file repeats a key";
    const std::string differences = TableDifferences(*testing::ShippedTables(), imported);
    EXPECT_TRUE(differences.empty())
        << "assets/config/LocalizationConfig.json is not the import of assets/texts:\n"
        << differences << "run scripts/import-texts.sh";
    // Whatever the comparison above misses shows here.
    if (differences.empty()) {
        // EXPECT_TRUE on the comparison, rather than EXPECT_EQ, keeps a failure from printing both
        // tables whole. Only the "languages" part is compared.
        EXPECT_TRUE(testing::ShippedTables()->WriteJson()["languages"] == imported.WriteJson()["languages"])
            << "run scripts/import-texts.sh";
    }
}

// Pins the exact wording and order of the lines, which are what a maintainer reads when the asset
// and the texts drift apart.
TEST(TextTables, DifferencesNameTheLanguageAndTheKey) {
    auto table = [](std::vector<std::pair<std::string, std::vector<IDSData>>> languages) {
        auto config = std::make_unique<LocalizationConfig>();
        for (auto& [code, ids] : languages)
            config->languages.push_back(LanguageData{Language::FromCode(code), ids});
        return config;
    };
    const auto asset = table({{"en", {{"a", "A"}, {"b", "B"}}}, {"de", {{"a", "Ä"}}}});
    EXPECT_EQ(TableDifferences(*asset, *asset), "");
    // In en, b differs and c is new; the empty de table leaves a in the working copy. Each gives
    // one line, and en comes first as in the asset.
    EXPECT_EQ(TableDifferences(*asset, *table({{"en", {{"a", "A"}, {"b", "Bee"}, {"c", "C"}}}, {"de", {}}})),
              "en: b is \"B\" in the asset, \"Bee\" in the text file\n"
              "en: c is not in the asset\n"
              "de: a is not in the text file\n");
    // Both en tables hold the same pairs, so only the order check speaks; de matches and adds
    // nothing.
    EXPECT_EQ(TableDifferences(*asset, *table({{"en", {{"b", "B"}, {"a", "A"}}}, {"de", {{"a", "Ä"}}}})),
              "en: the keys are in another order\n");
    // The pl line precedes the de line because languages missing from the asset are collected
    // first. The changed list of languages adds no line about order, as something was already
    // found.
    EXPECT_EQ(TableDifferences(*asset, *table({{"en", {{"a", "A"}, {"b", "B"}}}, {"pl", {}}})),
              "pl: in the text files, not in the asset\nde: in the asset, not in the text files\n");
}

// The list is kept by hand: a key constant added to the game is checked only once it is added
// here. Captions and pack titles are read from their sources, so new ones are covered without a
// change.
TEST(TextTables, EveryKeyTheGameUsesHasAnEnglishText) {
    const auto shipped = testing::ShippedTables();
    const LocalizationConfig& config = *shipped;
    const LanguageData& english = *config.GetLanguageData(Language::EN);
    std::vector<std::string> keys = {
        ResultTexts::kWellDone,
        ResultTexts::kDoBetter,
        ResultTexts::kContinue,
        ResultTexts::kRestart,
        ResultTexts::kSpin,
        ResultTexts::kLevel,
        ResultTexts::kAdBadge,
        NoCurrencyTexts::kTitle,
        NoCurrencyTexts::kBody,
        NoCurrencyTexts::kShop,
        GameplayTexts::kConflict,
        GameplayTexts::kLevel,
        GameplayTexts::kRestart,
        GameplayTexts::kHint,
        std::string(tab_keys::kLevelPacks),
        std::string(tab_keys::kGameplay),
        std::string(tab_keys::kShop),
        std::string(tab_keys::kSkins),
        std::string(marketplace_keys::kFreeReward),
        std::string(marketplace_keys::kDailySpin),
        std::string(marketplace_keys::kSpin),
        "error.assets.title",
        "error.assets.advice",
        HudTexts::kContinue,
        std::string(HintsTexts::kHint),
        std::string(SettingsTexts::kTitle),
        std::string(SettingsTexts::kMusic),
        std::string(SettingsTexts::kSound),
        std::string(SettingsTexts::kHaptics),
    };
    keys.insert(keys.end(), HudTexts::kCaptions.begin(), HudTexts::kCaptions.end());
    // A pack's title is a key into the string tables, not the text shown, so it is looked up like
    // the others.
    for (const LevelPackData& pack :
         LoadLevelPacksFile((kAssets / "levelpacks/levelpacks.json").string()).levelPacks)
        keys.push_back(pack.title);
    // EXPECT rather than ASSERT, so one run names every missing key.
    for (const std::string& key : keys) EXPECT_TRUE(english.Find(key)) << key;
}

TEST(TextTables, ImportRefusesABadListWithTheFileNamed) {
    const auto dir = testing::TestScratch("text_tables_test");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    LocalizationConfig config;
    // The first entry is valid and has its file, which leaves the second line as the only reason
    // to refuse. Each stream is a temporary that closes at the end of its statement, so the text
    // is on disk before the import reads it.
    std::ofstream(dir / "languages.txt") << "en\n../secret\n";
    std::ofstream(dir / "en.txt") << "a,b\n";
    try {
        ImportTextTables(dir, config);
        ADD_FAILURE() << "a path in the list was accepted";
    } catch (const GeneralError& e) {
        EXPECT_NE(std::string(e.what()).find("'../secret' is not a language code"), std::string::npos)
            << e.what();
    }
    std::ofstream(dir / "languages.txt") << "en\nde\n";
    EXPECT_THROW(ImportTextTables(dir, config), std::exception);  // de.txt is missing
    // The same config object has been through two refused imports by now; a correct list must
    // still import into it.
    std::ofstream(dir / "languages.txt") << "en\n";
    ImportTextTables(dir, config);
    EXPECT_EQ(config.GetLanguageData(Language::EN)->GetString("a"), "b");
}

// Text files as editors and accidents leave them: a byte-order mark and CR LF line ends are read
// as the text they hold; anything that would lose or garble a text is refused with the file and
// the line named.
TEST(TextTables, ImportReadsEditorLineEndsAndRefusesDamagedFilesWithTheLine) {
    const auto dir = testing::TestScratch("text_tables_test");
    // The test above uses the same scratch name, so its files are cleared first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The expected refusals begin with this path, so the importer has to name the file as it was
    // built from the directory given.
    const std::string en = (dir / "en.txt").string();
    struct Case {
        const char* name;
        std::string text;
        std::string refusal;  // empty: imported as "tab.levelPacks,Packs" and "b,Two words"
    };
    // Line numbers in the refusals count from 1. The limits are passed by a wide margin: a
    // 300-byte key against 256, and 10 << 20 = 10485760 bytes of text against 4096. In the last
    // case the byte E9 opens a multi-byte sequence that the line break cuts short.
    const Case cases[] = {
        {"plain", "tab.levelPacks,Packs\nb,Two words\n", ""},
        {"byte-order mark", "\xEF\xBB\xBFtab.levelPacks,Packs\nb,Two words\n", ""},
        {"CR LF line ends", "tab.levelPacks,Packs\r\nb,Two words\r\n", ""},
        {"no line break at the end", "tab.levelPacks,Packs\nb,Two words", ""},
        {"a line without a comma", "tab.levelPacks,Packs\nno comma here\n", en + ":2: no comma"},
        {"an empty line", "tab.levelPacks,Packs\n\nb,Two words\n", en + ":2: no comma"},
        {"an empty key", "tab.levelPacks,Packs\nb,Two words\n,orphan\n",
         en + ":3: the key before the comma is empty"},
        {"a quoted empty key", "\"\",orphan\n", en + ":1: the key before the comma is empty"},
        {"an overlong key", std::string(300, 'k') + ",text\n", en + ":1: the key is longer than 256 bytes"},
        {"a 10 MB text", "tab.levelPacks,Packs\nhuge," + std::string(10u << 20, 'x') + "\n",
         en + ":2: the text is longer than 4096 bytes"},
        {"an empty file", "", en + ": holds no texts"},
        {"only a byte-order mark", "\xEF\xBB\xBF", en + ": holds no texts"},
        {"not UTF-8", "tab.levelPacks,Packs\nb,Two words\nc,caf\xE9\n", en + ":3: not UTF-8 text"},
    };
    std::ofstream(dir / "languages.txt") << "en\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Binary mode writes the bytes as given; text mode could turn line breaks into CR LF on
        // some platforms and blur the cases. Truncating drops the previous case's text.
        std::ofstream(en, std::ios::binary | std::ios::trunc) << c.text;
        LocalizationConfig config;
        if (!c.refusal.empty()) {
            try {
                ImportTextTables(dir, config);
                ADD_FAILURE() << "imported";
            } catch (const GeneralError& e) {
                // rfind from position 0 matches only at the start, so the message must begin with
                // the file and line but may say more after the reason.
                EXPECT_EQ(std::string(e.what()).rfind(c.refusal, 0), 0u) << e.what();
            }
            continue;
        }
        ImportTextTables(dir, config);
        const LanguageData& english = *config.GetLanguageData(Language::EN);
        // Guards the indexing below. The exact key and texts then show that neither the byte-order
        // mark nor a CR stayed attached to them.
        ASSERT_EQ(english.idsList.size(), 2u);
        EXPECT_EQ(english.idsList[0].key, "tab.levelPacks");
        EXPECT_EQ(english.idsList[0].value, "Packs");
        EXPECT_EQ(english.idsList[1].value, "Two words");
    }
    // The list of languages is read the same way.
    std::ofstream(en, std::ios::binary | std::ios::trunc) << "a,b\n";
    // The literal is split because a hex escape takes every hex digit that follows: joined, the e
    // of "en" would become part of the last escape. en.txt was rewritten just before, as the last
    // case left it damaged.
    std::ofstream(dir / "languages.txt", std::ios::binary | std::ios::trunc) << "\xEF\xBB\xBF"
                                                                                "en\r\n";
    LocalizationConfig config;
    ImportTextTables(dir, config);
    EXPECT_EQ(config.languages.size(), 1u);
}

}  // namespace
}  // namespace vora
