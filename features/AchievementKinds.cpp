/*
 * Turns achievement assets into holders that count game events. Register maps ids to kinds and
 * installs LoadHolder; StartAll then loads each registered id and calls Init, which subscribes the
 * kinds that count. From then on an event runs OnEvent, which takes a measure from SaveData and
 * hands it to Store with a flag for "goal reached". Register has to run before StartAll, which
 * finds its ids in the factory. The factory lives as long as the program, while the started
 * holders belong to one run.
 */
#include "features/AchievementKinds.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/assets/AssetRequest.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/ModuleState.h"
#include "engine/json/JsonReader.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/HeroClass.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"

namespace {

// The started holders of this run, renewed at every engine reset (which ends their handlers).
struct RunState {
    bool started = false;
    std::vector<std::shared_ptr<AchievementConfigHolder>> holders;
};
RunState& State() {
    return lf::ModuleState<RunState>();
}

// Gives the factory one plain function per kind, returning the new object as a pointer to the
// shared base type.
template <class Kind>
std::shared_ptr<AchievementConfigHolder> Make() {
    return std::make_shared<Kind>();
}

std::shared_ptr<AchievementConfigHolder> LoadHolder(lf::AssetRequest& request) {
    std::optional<std::filesystem::path> file = request.FindFile({".json"});
    if (!file) return nullptr;
    std::optional<std::string> text = request.ReadFile(*file);
    if (!text) return nullptr;
    std::optional<lf::Json> json = lf::JsonReader::Parse(*text, request.Location());
    // Only a parse failure marks the request as reported; a file that is missing or cannot be read
    // returns null unmarked.
    if (!json) {
        request.MarkReported();
        return nullptr;
    }
    lf::JsonReader reader(*json, request.Location(), request.Strict());
    // The ID inside the JSON picks the kind, not the name the asset was requested by: a file
    // loaded as A005 whose ID says A002 becomes an AchievementA002.
    const std::string id = reader.String("ID", "");
    AchievementKinds::Factory& factory = AchievementKinds::Get();
    std::shared_ptr<AchievementConfigHolder> holder =
        factory.Has(id) ? factory.Create(id) : std::make_shared<AchievementConfigHolder>();
    // Fills the object in place, so it keeps the kind chosen above. The unread-field report has to
    // come last, or fields that ReadInto still needs would be listed as unread.
    AchievementConfigHolder::ReadInto(reader, *holder);
    reader.ReportUnreadFields();
    return holder;
}

}  // namespace

// Runs the base set-up but drops its result and subscribes to nothing.
bool AchievementA001::Init() {
    AchievementConfigHolder::Init();
    return false;
}

// When the base reports finished, most kinds return here without a listener. A003 goes on to
// attach and still returns true, so the result tells whether the achievement is finished, not
// whether it listens.
bool AchievementCounting::Init() {
    const bool finished = AchievementConfigHolder::Init();
    if (finished && !AttachWhenFinished()) return true;
    Attach();
    return finished;
}

void AchievementCounting::Final() {
    AchievementConfigHolder::Final();
    Detach();
}

// Each handler captures the holder itself: the subscription is the holder's member, so the listener ends
// before the holder does.
#define LANTERNFIELD_ATTACH(Name, Event)                                 \
    void Name::Attach() {                                                \
        Hold(Global::Event.Subscribe([this](auto&&...) { OnEvent(); })); \
    }

// The handler accepts whatever arguments the event carries and ignores them, so one macro fits
// events of different signatures. OnEvent reads SaveData instead, so a total must be updated
// before its event is sent; otherwise the change is seen only at the next event.
LANTERNFIELD_ATTACH(AchievementA002, OnStageEnd)
LANTERNFIELD_ATTACH(AchievementA003, OnStageEnd)
LANTERNFIELD_ATTACH(AchievementA004, OnStageEnd)
LANTERNFIELD_ATTACH(AchievementA005, OnHeroLevelUp)
LANTERNFIELD_ATTACH(AchievementA006, OnTowerUnlock)
LANTERNFIELD_ATTACH(AchievementA007, OnTowerTalentLevelUp)
LANTERNFIELD_ATTACH(AchievementA008, OnQuestCompleted)
LANTERNFIELD_ATTACH(AchievementA009, OnStageEnd)
LANTERNFIELD_ATTACH(AchievementA010, OnStageEnd)
LANTERNFIELD_ATTACH(AchievementA011, OnStageEnd)
LANTERNFIELD_ATTACH(AchievementA012, OnStageEnd)
LANTERNFIELD_ATTACH(AchievementA013, OnStageEnd)
LANTERNFIELD_ATTACH(AchievementA014, OnStageEnd)
#undef LANTERNFIELD_ATTACH

bool AchievementA002::AttachWhenFinished() const {
    return false;
}
bool AchievementA003::AttachWhenFinished() const {
    // The one kind that keeps calling Store after it is finished.
    return true;
}
bool AchievementA004::AttachWhenFinished() const {
    return false;
}
bool AchievementA005::AttachWhenFinished() const {
    return false;
}
bool AchievementA006::AttachWhenFinished() const {
    return false;
}
bool AchievementA007::AttachWhenFinished() const {
    return false;
}
bool AchievementA008::AttachWhenFinished() const {
    return false;
}
bool AchievementA009::AttachWhenFinished() const {
    return false;
}
bool AchievementA010::AttachWhenFinished() const {
    return false;
}
bool AchievementA011::AttachWhenFinished() const {
    return false;
}
bool AchievementA012::AttachWhenFinished() const {
    return false;
}
bool AchievementA013::AttachWhenFinished() const {
    return false;
}
bool AchievementA014::AttachWhenFinished() const {
    return false;
}

// Passes the whole total, not an increase, so a repeated event cannot count twice. With a goal of
// 30, a total of 29 gives Store(29, false) and 30 gives Store(30, true).
void AchievementA002::OnEvent() {
    const int m = SaveData::totalStar;
    Store(m, m >= CurrentGoal());
}

void AchievementA003::OnEvent() {
    const int m = SaveData::totalClearB;
    Store(m, m >= CurrentGoal());
}

void AchievementA004::OnEvent() {
    const int m = SaveData::totalClearC;
    Store(m, m >= CurrentGoal());
}

void AchievementA005::OnEvent() {
    int m = 0;
    // Hero values start at 1 and must run without gaps up to HeroClassCount, which is included.
    // Levels 3, 7 and 5 store 7.
    for (int hero = 1; hero <= Global::HeroClassCount; ++hero)
        m = std::max(m, SaveData::GetHeroLevel(static_cast<HeroClass>(hero)));
    Store(m, m >= CurrentGoal());
}

void AchievementA006::OnEvent() {
    // Stays 0 when there is no unlock set. Entries whose value is false are present but not
    // counted, so the size of the set would be too high.
    int m = 0;
    if (const SaveData::TextSet* unlocked = SaveData::GetAllTowerUnlock())
        for (const auto& entry : *unlocked)
            if (entry.second) ++m;
    // Only a count above the goal goes through Arrive; the stored count is claimable at the goal itself.
    Store(m, m > CurrentGoal());
}

void AchievementA007::OnEvent() {
    // Unlike the other handlers, this one changes the total it measures, so each call counts. A
    // second subscribed holder would add 2 per level-up, and a holder that Init left unattached
    // adds nothing.
    SaveData::totalTTLv += 1;
    const int m = SaveData::totalTTLv;
    Store(m, m >= CurrentGoal());
}

void AchievementA008::OnEvent() {
    const int m = SaveData::totalQuestCompleted;
    Store(m, m >= CurrentGoal());
    // Written after Store, so that the saved profile includes the value just stored.
    SaveData::Write();
}

namespace {

// The chapter kinds: the fixed full count once the player is past the range (or at its last stage), the
// stages reached within it while the player is in its chapter, nothing before.
void StoreChapter(AchievementCounting& kind, int chapter, int firstStage, int lastStage,
                  const std::function<void(int, bool)>& store) {
    (void)kind;
    // The stage number is compared only when the player's chapter is the one asked for. For
    // chapter 1 with range 15 to 50, stage 10 stores 0, stage 20 stores 5, and stage 50 or any
    // later chapter stores 35 as reached.
    const int c = SaveData::maxChapter;
    const int s = SaveData::maxStage;
    // Reaching this count sets the flag directly; CurrentGoal() is not consulted for the chapter
    // kinds.
    const int full = lastStage - firstStage;
    if (c > chapter || (c == chapter && s >= lastStage))
        store(full, true);
    else if (c == chapter)
        store(std::clamp(s - firstStage, 0, full), false);
}

}  // namespace

// StoreChapter is a free function, so the lambda lends it the kind's own Store.
#define LANTERNFIELD_CHAPTER(Name, chapter, first, last)                                         \
    void Name::OnEvent() {                                                                       \
        StoreChapter(*this, chapter, first, last, [this](int m, bool full) { Store(m, full); }); \
    }

// The first bound is exclusive and the last inclusive, so ranges that share a bound do not
// overlap: stage 15 completes A009 and leaves A010 at 0, and stage 16 counts 1 there.
LANTERNFIELD_CHAPTER(AchievementA009, 1, 0, 15)
LANTERNFIELD_CHAPTER(AchievementA010, 1, 15, 50)
LANTERNFIELD_CHAPTER(AchievementA011, 2, 0, 50)
LANTERNFIELD_CHAPTER(AchievementA012, 3, 0, 50)
LANTERNFIELD_CHAPTER(AchievementA013, 4, 0, 50)
LANTERNFIELD_CHAPTER(AchievementA014, 5, 0, 50)
#undef LANTERNFIELD_CHAPTER

AchievementKinds::Factory& AchievementKinds::Get() {
    // Wiring of the program, like the store's loaders: it outlives engine resets.
    static Factory factory("AchievementKinds");
    return factory;
}

void AchievementKinds::Register() {
    Factory& factory = Get();
    // This one id stands for the whole batch, so a new kind must be registered inside the block.
    if (!factory.Has("A001")) {
        factory.Register("A001", Make<AchievementA001>);
        factory.Register("A002", Make<AchievementA002>);
        factory.Register("A003", Make<AchievementA003>);
        factory.Register("A004", Make<AchievementA004>);
        factory.Register("A005", Make<AchievementA005>);
        factory.Register("A006", Make<AchievementA006>);
        factory.Register("A007", Make<AchievementA007>);
        factory.Register("A008", Make<AchievementA008>);
        factory.Register("A009", Make<AchievementA009>);
        factory.Register("A010", Make<AchievementA010>);
        factory.Register("A011", Make<AchievementA011>);
        factory.Register("A012", Make<AchievementA012>);
        factory.Register("A013", Make<AchievementA013>);
        factory.Register("A014", Make<AchievementA014>);
    }
    lf::AssetStore::RegisterLoader<AchievementConfigHolder>(&LoadHolder);
}

void AchievementKinds::StartAll() {
    RunState& state = State();
    if (state.started) return;
    // Set before loading, so an asset that is missing now is not tried again in this run.
    state.started = true;
    for (const std::string& id : Get().Ids()) {
        std::shared_ptr<AchievementConfigHolder> holder =
            ABOperation::Load<AchievementConfigHolder>(id, AchievementConfigHolder::kBundle);
        if (!holder) {
            lf::Debug::LogWarning("AchievementKinds: no achievement \"" + id + "\"; it does not count");
            continue;
        }
        // The result is not needed: a finished holder is listed in Started() as well, even if it
        // listens to nothing.
        holder->Init();
        state.holders.push_back(std::move(holder));
    }
}

// Empty until StartAll has run. The reference points into the state of the current run, so it
// should not be kept across an engine reset.
const std::vector<std::shared_ptr<AchievementConfigHolder>>& AchievementKinds::Started() {
    return State().holders;
}
