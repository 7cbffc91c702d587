/*
 * Holds the base behaviour of step plug-ins and turns a step's JSON into one. Read registers the
 * kinds, finds the named kind in the shared factory, checks its family and only then lets the new
 * plug-in read its own fields. The base listener keeps the runner's callback for Fire, while the
 * base ready steps do nothing, so a ready kind that overrides one step overload has no effect
 * through the other.
 */
#include "features/guide/GuidePlugin.h"

#include "engine/json/JsonReader.h"

void GuideEventListenr::Init(const GuideStep& step, std::function<void()> callback, std::string& tempStr) {
    (void)step;
    (void)tempStr;
    ac = std::move(callback);
}

void GuideEventListenr::Init(const UIGuideStep& step, std::function<void()> callback, std::string& tempStr) {
    (void)step;
    (void)tempStr;
    ac = std::move(callback);
}

void GuideEventListenr::Fire() {
    // The advance ends this listener (Dispose clears ac) before the next step starts, so it is called from
    // a copy and fires once.
    if (!ac) return;
    std::function<void()> advance = ac;
    advance();
}

void GuideEventReady::Init(const GuideStep& step, std::string& tempStr) {
    (void)step;
    (void)tempStr;
}

void GuideEventReady::Init(const UIGuideStep& step, std::string& tempStr) {
    (void)step;
    (void)tempStr;
}

bool GuideEventPremise::Init(const GuideStep& step, std::string& tempStr) {
    (void)step;
    (void)tempStr;
    // The default answer is true, so the runner skips no steps.
    return true;
}

bool GuideEventPremise::Init(const UIGuideStep& step, std::string& tempStr) {
    (void)step;
    (void)tempStr;
    return true;
}

GuidePlugins::Factory& GuidePlugins::Get() {
    // Wiring of the program, like the store's loaders: it outlives engine resets.
    static Factory factory("GuidePlugins");
    return factory;
}

std::shared_ptr<GuidePlugin> GuidePlugins::Read(const lf::JsonReader& reader, GuidePlugin::Family family,
                                                std::string& problem) {
    Register();
    const std::string kind = reader.String("kind", "", lf::JsonReader::Need::Required);
    if (!Get().Has(kind)) {
        problem = "no plug-in kind \"" + kind + "\"";
        return nullptr;
    }
    std::shared_ptr<GuidePlugin> plugin = Get().Create(kind);
    // The family check comes before the fields are read: "PauseGameReady" in a listener field
    // gives null and a problem line.
    if (!plugin || plugin->GetFamily() != family) {
        problem = "the plug-in \"" + kind + "\" is of another family than its field";
        return nullptr;
    }
    plugin->kind = kind;
    plugin->Read(reader);
    return plugin;
}
