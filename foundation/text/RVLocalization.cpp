/*
 * Holds the text table of one language and puts its texts on text elements. ReadData pairs a keys
 * asset with a texts asset by position into textData; GetText and HaveText look keys up there, and
 * the element forms also pick a font and, on request, shorten the text to its box. The state sits
 * in one shared instance, made on first use with the system language unless ManualSetLanguage came
 * earlier.
 */
#include "foundation/text/RVLocalization.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/log/LogHelper.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalizationAsset.h"

using namespace lf;

namespace {

// Whether the built-in resources hold a file for this path (any extension).
bool BuiltInExists(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path full = AssetStore::ResourcesDir() / path;
    const std::filesystem::path folder = full.parent_path();
    const std::string stem = full.filename().string();
    if (!std::filesystem::is_directory(folder, ec)) return false;
    // The error_code forms keep a missing or unreadable folder from throwing; a failed step ends
    // the loop and the answer is false.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        // The dot after the stem keeps "CJK2.ttf" from counting as "CJK".
        if (file == stem || file.starts_with(stem + ".")) return true;
    }
    return false;
}

}  // namespace

RVLocalization& RVLocalization::Instance() {
    if (!mInstance) Init();
    return *mInstance;
}

void RVLocalization::Init() {
    mInstance = std::make_unique<RVLocalization>();
    mInstance->language = Application::GetSystemLanguage();
    mInstance->ReadData();
}

// Makes a bare instance rather than calling Instance(), which would first load the system
// language's texts only to replace them.
void RVLocalization::ManualSetLanguage(SystemLanguage language) {
    if (!mInstance) mInstance = std::make_unique<RVLocalization>();
    mInstance->language = language;
    mInstance->ReadData();
}

// Changes the language that fonts and the reported code follow; textData keeps the texts already
// loaded, since ReadData is not run again.
void RVLocalization::SetLanguage(SystemLanguage language) {
    Instance().language = language;
}

void RVLocalization::ReadData() {
    const std::string code = Global::GetLanguage(language);
    LogHelper::Log("RVLocalization/" + code);
    // Cleared before loading, so after a failed load GetText reports keys as missing instead of
    // showing the previous language.
    textData.clear();
    const std::string folder = kBundleFolder;
    std::shared_ptr<RVLocalizationAsset> keys =
        ABOperation::Load<RVLocalizationAsset>(kKeysAsset, folder + "/" + kKeysAsset, true);
    std::shared_ptr<RVLocalizationAsset> texts =
        ABOperation::Load<RVLocalizationAsset>(code, folder + "/" + code, true);
    // The language field is left alone here, so the font and the reported code still follow the
    // requested language while the texts are English.
    if (!texts) texts = ABOperation::Load<RVLocalizationAsset>(LANGUAGE_ENGLISH, folder, true);
    if (!texts) {
        Debug::LogError("未检测到语言配置文件");
        return;
    }
    if (!keys) {
        Debug::LogError("RVLocalization: the keys asset " + folder + "/" + kKeysAsset +
                        " is missing; no texts");
        return;
    }
    const std::vector<std::string>& k = keys->contentArray;
    const std::vector<std::string>& v = texts->contentArray;
    // The two assets are written together; when they disagree the pairs up to the shorter one still hold.
    if (k.size() != v.size())
        Debug::LogError("RVLocalization: " + std::to_string(k.size()) + " keys but " +
                        std::to_string(v.size()) + " texts in \"" + code + "\"; only the first " +
                        std::to_string(std::min(k.size(), v.size())) + " are used");
    const size_t count = std::min(k.size(), v.size());
    for (size_t i = 0; i < count; ++i) {
        // emplace never overwrites: keys a, b, a with texts 1, 2, 3 leave a at 1 and b at 2.
        if (!textData.emplace(k[i], v[i]).second)
            Debug::LogWarning("RVLocalization: the key " + k[i] + " is listed twice; the first text is kept");
    }
    LogHelper::Log("textData == null  False");
}

std::string RVLocalization::GetText(std::string_view key, bool safe) {
    const auto& data = Instance().textData;
    auto it = data.find(key);
    if (it == data.end()) return kMissing + std::string(key);
    // A stored text that is just kMissing gets its key appended, so the gap can be traced; with
    // safe set it comes back bare.
    if (!safe && it->second == kMissing) return kMissing + std::string(key);
    return it->second;
}

void RVLocalization::GetText(Text* element, std::string_view key, bool safe, bool cutout) {
    (void)safe;  // the element form shows a stored text as it is, whatever the flag
    const auto& data = Instance().textData;
    auto it = data.find(key);
    const std::string content = it != data.end() ? it->second : kMissing + std::string(key);
    if (!element) return;
    element->SetText(content);
    SetFont(element, Instance().language);
    // Shortening comes last because it measures the element, whose preferred width depends on the
    // text and font just set.
    if (cutout) CutOutContent(element, content);
}

void RVLocalization::SetText(Text* element, std::string_view content, bool cutout) {
    if (!element) return;
    element->SetText(std::string(content));
    SetFont(element, Instance().language);
    if (cutout) CutOutContent(element, content);
}

bool RVLocalization::HaveText(std::string_view key) {
    const auto& data = Instance().textData;
    return data.find(key) != data.end();
}

// Follows the two codes of Global::GetLanguage, so Japanese is reported as "EN".
std::string RVLocalization::GetCurrentLangauage() {
    return Global::GetLanguage(Instance().language);
}

SystemLanguage RVLocalization::GetCurrentLangauageEnum() {
    return Instance().language;
}

SystemLanguage RVLocalization::GetLanguageEnum(std::string_view code) {
    struct Pair {
        std::string_view code;
        SystemLanguage language;
    };
    static constexpr Pair kPairs[] = {
        {"EN", SystemLanguage::English},
        {"KR", SystemLanguage::Korean},
        {"JP", SystemLanguage::Japanese},
        {"PT", SystemLanguage::Portuguese},
        {"GE", SystemLanguage::German},
        {"SP", SystemLanguage::Spanish},
        {"RU", SystemLanguage::Russian},
        {"FR", SystemLanguage::French},
        {"CNT", SystemLanguage::ChineseTraditional},
        {"CNS", SystemLanguage::ChineseSimplified},
    };
    for (const Pair& p : kPairs)
        if (p.code == code) return p.language;
    return SystemLanguage::English;
}

void RVLocalization::CutOutContent(Text* element, std::string_view content) {
    if (!element) return;
    RectTransform* rect = element->GetRectTransform();
    const float width = rect ? rect->GetRect().width : 0;
    const float preferred = element->PreferredWidth();
    // Without a rect the width is 0, so a text of positive width is cut down to just "..".
    if (!(preferred > width)) return;
    const int characters = Utf8::Length(content);
    if (characters <= 0) return;
    // An average width decides the cut: 10 characters preferring 200 in a box of 120 take 20 each,
    // so 6 fit; one is given up for the dots and 5 remain. Counting characters rather than bytes
    // keeps a multi-byte one whole.
    const float perCharacter = preferred / static_cast<float>(characters);
    const int keep = std::max(0, static_cast<int>(width / perCharacter) - 1);
    element->SetText(std::string(Utf8::Left(content, keep)) + "..");
}

void RVLocalization::SetFont(Text* element, SystemLanguage language) {
    if (!changeFont || !element) return;
    element->SetFont(GetPrecedenceFont(language));
}

std::string RVLocalization::GetPrecedenceFont(SystemLanguage language) {
    std::string name;
    switch (language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::Japanese:
        case SystemLanguage::Korean:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional:
            name = "CJK";
            break;
        default:
            name = "Quillmark";
            break;
    }
    // The cache is keyed by font name, not language, so the CJK languages share one entry and the
    // folder is searched once per name. If no Quillmark file exists, "CJK" is stored under
    // "Quillmark".
    auto& fonts = Instance().LanguageToFontDict;
    if (auto it = fonts.find(name); it != fonts.end()) return it->second;
    std::string path = std::string(FontPath) + name;
    if (!BuiltInExists(path)) path = std::string(FontPath) + "CJK";
    // Text elements name their font; the drawing backend resolves the name to a face.
    const std::string font = path.substr(std::string(FontPath).size());
    fonts[name] = font;
    return font;
}

// The reference points into the shared instance: ReadData changes its contents in place, and Init
// replaces the instance, so it must not be kept across Init.
const std::map<std::string, std::string, std::less<>>& RVLocalization::TextData() {
    return Instance().textData;
}
