#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/ModuleState.h"

namespace lf {
class Text;
}

// The game's text table: every visible text is looked up by key in the table of the current language.
// The table is built from the keys asset "KEY" (bundle "ABLanguage/Common/KEY") and the texts asset of the
// language code (bundle "ABLanguage/Common/" + code), paired by position. A missing text shows as the
// marker "[N]" followed by its key. One table for the whole run, made at first use.
class RVLocalization {
  public:
    static constexpr const char* LANGUAGE_ENGLISH = "EN";
    static constexpr const char* LANGUAGE_CHINESE_SIMPLE = "CNS";
    static constexpr const char* LANGUAGE_JAPANESE = "JP";
    static constexpr const char* LANGUAGE_FRENCH = "FR";
    static constexpr const char* LANGUAGE_GERMAN = "GE";
    static constexpr const char* LANGUAGE_KOREA = "KR";
    static constexpr const char* LANGUAGE_RUSSIA = "RU";
    static constexpr const char* LANGUAGE_SPANISH = "SP";
    static constexpr const char* LANGUAGE_PORTUGUESE = "PT";
    static constexpr const char* LANGUAGE_CHINESE_TRAD = "CNT";
    static constexpr const char* FontPath = "Font/";
    static constexpr const char* kMissing = "[N]";
    static constexpr const char* kBundleFolder = "ABLanguage/Common";
    static constexpr const char* kKeysAsset = "KEY";

    // The run's state, renewed at every engine reset: the font switch and the table.
    struct RunState {
        // The font switch: while off (always, in this game) texts keep the font of their template.
        bool changeFont = false;
        std::unique_ptr<RVLocalization> mInstance;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
    static inline bool& changeFont = State().changeFont;

    // The text of key. safe false: a missing key or a stored "[N]" gives "[N]" + key. safe true: the stored
    // text as it is ("[N]" included); a missing key gives "[N]" + key.
    static std::string GetText(std::string_view key, bool safe = false);
    // Writes the text of key into the element (nothing without one): the stored text when safe or the key
    // is present (a stored "[N]" shows as "[N]"), else "[N]" + key; then the language font and, with
    // cutout, CutOutContent.
    static void GetText(lf::Text* element, std::string_view key, bool safe, bool cutout);
    // Writes a given text into the element (nothing without one), with the language font and the cut.
    static void SetText(lf::Text* element, std::string_view content, bool cutout = false);
    static bool HaveText(std::string_view key);
    // "CNS" or "EN".
    static std::string GetCurrentLangauage();
    static lf::SystemLanguage GetCurrentLangauageEnum();
    // "EN" English, "KR", "JP", "PT", "GE", "SP", "RU", "FR", "CNT", "CNS"; anything else English.
    static lf::SystemLanguage GetLanguageEnum(std::string_view code);
    // Makes the table when missing, sets the language and rebuilds the table.
    static void ManualSetLanguage(lf::SystemLanguage language);
    // Makes the table in the device's language.
    static void Init();
    // Sets the language only; the table is not rebuilt.
    static void SetLanguage(lf::SystemLanguage language);
    // An overlong text (preferred width above the element's width) keeps its first
    // trunc(width / (preferred width / characters)) - 1 characters (at least 0), followed by "..".
    static void CutOutContent(lf::Text* element, std::string_view content);
    // Changes the element's font to the language's font, only while changeFont is on.
    static void SetFont(lf::Text* element, lf::SystemLanguage language);
    // "CJK" for Chinese, Japanese and Korean languages, "Quillmark" for the others; loaded once from the
    // built-in resources at "Font/" + name (falling back to "Font/CJK") and kept by name.
    static std::string GetPrecedenceFont(lf::SystemLanguage language);

    // The key -> text table of the current language (for tools and tests).
    static const std::map<std::string, std::string, std::less<>>& TextData();

    lf::SystemLanguage language = lf::SystemLanguage::Chinese;
    std::map<std::string, std::string, std::less<>> textData;
    // Fonts looked up so far: the name asked for -> the resource path found.
    std::map<std::string, std::string> LanguageToFontDict;

  private:
    static RVLocalization& Instance();
    // Rebuilds textData from the assets of the current language.
    void ReadData();

    static inline std::unique_ptr<RVLocalization>& mInstance = State().mInstance;
};
