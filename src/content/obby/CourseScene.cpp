/*
 * Turns a course file into a playable scene. ReadPlan chains the stages' turns and exits into one
 * list of pad poses, and BuildCourseScene hands that plan to the scenery and to BuildCourse, which
 * sets out pads, pieces and waypoints before it adds the rules' components to a master object. The
 * template argument V names the checkpoint, stage, manager and master types of a rule set, so both
 * rule sets share one builder. InstallCourses has to run first, as it registers the pad burst,
 * music and views that a scene asks for by key.
 */
#include "content/obby/CourseScene.h"

#include <filesystem>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "content/levels/LevelReader.h"
#include "content/obby/CourseMusic.h"
#include "content/obby/CourseRoute.h"
#include "content/obby/CourseViews.h"
#include "content/obby/PadNumbers.h"
#include "content/obby/Scenery.h"
#include "content/player/PlayerContent.h"
#include "content/ui/Views.h"
#include "content/world/Layers.h"
#include "content/world/StageBuilder.h"
#include "content/world/Theme.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "framework/audio/AudioConfig.h"
#include "game/ads/AdsPlayerBanner.h"
#include "game/ai/AIWaypoint.h"
#include "game/settings/BGMHelper.h"
#include "minigames/easy_obby/EasyObby.h"
#include "minigames/easy_obby/EasyObby_AI.h"
#include "minigames/easy_obby/FactoryEasyObby.h"
#include "minigames/grow_obby/FactoryGrowObby.h"
#include "minigames/grow_obby/GrowObby.h"

namespace content::obby {
namespace {

using engine::GameObject;
using engine::Vector3;

// RegisterPadEffects stores the burst under this key and BuildPad loads it by the same one.
constexpr const char* kPadBurst = "obby/PadBurst";
// Pads are centred on their pose, so the top lies 0.5 above it. WorldRoute and the heights in
// BuildPad count on that half metre and must change with the thickness.
constexpr Vector3 kPadSize{8.0f, 1.0f, 8.0f};

/// Where a pad stands: its centre and the course's heading there, in degrees.
struct Pose {
    Vector3 at{0.0f};
    // The sum of the turns so far, not wrapped: four turns of 90 give 360.
    float yaw = 0.0f;
    // Takes a point from the pad's own frame to the world: turned by the yaw first, then shifted
    // by the centre.
    [[nodiscard]] Vector3 Local(const Vector3& p) const { return at + engine::Euler(0, yaw, 0) * p; }
};

/// A course read from its file, with each stage file read once however often it is used.
struct Plan {
    CourseData course;
    // Points into `files`, one entry per stage in course order; a stage used twice has the same
    // pointer twice.
    std::vector<const StageData*> stages;
    std::vector<Pose> pads;  // one more than stages
    // A map keeps its elements in place when others are added or the whole map is moved, so the
    // pointers in `stages` hold. A copied Plan would still point into the original, and a vector
    // here could move its elements as it grows.
    std::map<std::string, StageData> files;
};

Plan ReadPlan(const std::string& file) {
    Plan plan;
    const auto& dir = engine::Application::Current().assetDir();
    plan.course = LevelReader::LoadCourse(dir, file);
    Pose pose;
    // The first pad stands at the origin with heading 0, before any stage, so a course without
    // stages still has one pad.
    plan.pads.push_back(pose);
    for (std::size_t i = 0; i < plan.course.stages.size(); ++i) {
        const std::string& name = plan.course.stages[i];
        auto found = plan.files.find(name);
        if (found == plan.files.end()) found = plan.files.emplace(name, LevelReader::LoadStage(dir, name)).first;
        plan.stages.push_back(&found->second);
        // The turn comes before the exit offset, so a stage runs in its new heading and the pad at
        // its end keeps it. Turns of 90, 0 and -90 give pads headed 0, 90, 90 and 0. `turns` is
        // read by stage index and needs an entry for each stage.
        pose.yaw += plan.course.turns[i];
        // The right side still reads the previous centre, together with the yaw just changed.
        pose.at = pose.Local(found->second.exit);
        plan.pads.push_back(pose);
    }
    return plan;
}

void ApplyTheme(const Theme& theme) {
    // ApplySky comes first because the lines below adjust the settings it returns.
    auto& sky = ApplySky(theme);
    // A sun of 1.0 gives 0.65 and one of 0.5 gives 0.55, so a dim theme still keeps the base of
    // 0.45.
    sky.ambientIntensity = 0.45f + 0.2f * theme.sunIntensity;
    if (theme.sunIntensity < 0.7f) {  // night: a moon instead of a sun, few clouds
        sky.sunDisc = 0.3f;
        sky.cloudCover = 0.25f;
        sky.cloudColor = {0.55f, 0.55f, 0.75f, 1.0f};
        sky.ambientSky = engine::Color::FromHex(0x8c8fd0);
    }
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetRotation(engine::Euler(52, -35, 0));
    // The same 0.7 limit as in the night branch above: the two must move together, or a night sky
    // would get the daylight colour. Exactly 0.7 counts as day.
    sun.Add<engine::Light>(
        {._color = theme.sunIntensity < 0.7f ? engine::Color::FromHex(0xc9d4ff) : engine::Color::FromHex(0xfff3dc),
         ._intensity = theme.sunIntensity});
}

/// A pad: the slab, a flag with its number at its far left corner, and the trigger that takes it.
/// At the far corner the flag stands ahead of an avatar that starts or respawns on the pad, clear
/// of the stick, which a flag at a near corner would stand over.
template <class Checkpoint>
Checkpoint& BuildPad(StageBuilder& builder, const Pose& pose, int number, engine::Transform& parent) {
    GameObject& pad = GameObject::Create("Checkpoint_" + std::to_string(number), &parent);
    // The flag and the trigger are children with local positions, so they turn with the pad.
    pad.transform().SetPositionAndRotation(pose.at, engine::Euler(0, pose.yaw, 0));
    pad.Add<engine::MeshFilter>({._mesh = builder.BlockMesh(kPadSize)});
    pad.Add<engine::MeshRenderer>({._material = builder.SlotMaterial("trim")});
    pad.Add<engine::BoxCollider>({._size = kPadSize});

    GameObject& pole = GameObject::Create("Pole", &pad.transform());
    // At 3 high and centred on 2.0, the pole runs from 0.5, the slab's top, up to 3.5.
    pole.transform().SetLocalPosition({-3.3f, 2.0f, 3.3f});
    pole.Add<engine::MeshFilter>({._mesh = engine::meshes::Cylinder(0.08f, 3.0f, 8)});
    pole.Add<engine::MeshRenderer>({._material = builder.SlotMaterial("trim")});
    pole.SetLayer(layers::kDecoration);
    GameObject& cloth = GameObject::Create("Flag", &pad.transform());
    // The cloth is 1.6 wide and centred on -2.45, so it begins at -3.25, inside the pole's radius
    // of 0.08 around -3.3, and no gap shows.
    cloth.transform().SetLocalPositionAndRotation({-2.45f, 3.0f, 3.3f}, engine::Euler(0, 180, 0));
    cloth.Add<engine::MeshFilter>({._mesh = engine::meshes::Box({1.6f, 0.8f, 0.04f})});
    const engine::Color accent = builder.theme().accent;
    // Packs the accent as 0xRRGGBB. The casts drop the fraction, so 0.5 becomes 127. Channels must
    // lie in 0 to 1: a larger one would spill into its neighbour's bits.
    const unsigned rgb = (static_cast<unsigned>(accent.r * 255) << 16) | (static_cast<unsigned>(accent.g * 255) << 8) |
                         static_cast<unsigned>(accent.b * 255);
    cloth.Add<engine::MeshRenderer>(
        // The box's faces are mapped a metre to the picture: one picture across the whole cloth.
        {._material =
             engine::Material::Make({.texture = FlagNumber(number, rgb), .uvScale = {1.0f / 1.6f, 1.0f / 0.8f}}),
         ._castShadows = false});
    cloth.SetLayer(layers::kDecoration);

    GameObject& trigger = GameObject::Create("Trigger", &pad.transform());
    trigger.transform().SetLocalPosition({0.0f, 1.6f, 0.0f});
    // Centred on 1.6 and 2.2 high, the trigger reaches from the slab's top at 0.5 up to 2.7. At 7
    // by 7 it leaves half a metre free along each edge of the pad, so the outer rim does not
    // count.
    trigger.Add<engine::BoxCollider>({._isTrigger = true, ._size = {7.0f, 2.2f, 7.0f}});
    trigger.SetActive(false);  // on once the course numbers it
    auto& assets = engine::GetAssets();
    return pad.Add<Checkpoint>({._objTrigger = &trigger,
                                ._vfx = assets.Load<engine::Template>(kPadBurst),
                                ._sfx = assets.Load<LFramework::AudioConfig>(kPadChime)});
}

/// The arrow that bobs over the next pad.
GameObject& BuildIndicator(const Theme& theme) {
    GameObject& indicator = GameObject::Create("TutorialIndicator");
    GameObject& arrow = GameObject::Create("Arrow", &indicator.transform());
    // The cone is flipped about x to point down. It hangs on a child so that the 4.2 stays an
    // offset from wherever the root is moved.
    arrow.transform().SetLocalPositionAndRotation({0, 4.2f, 0}, engine::Euler(180, 0, 0));
    arrow.Add<engine::MeshFilter>({._mesh = engine::meshes::Cone(0.7f, 1.4f, 16)});
    arrow.Add<engine::MeshRenderer>(
        {._material = engine::Material::Make(
             {.color = theme.accent,
              .emissive = {theme.accent.r * 0.35f, theme.accent.g * 0.35f, theme.accent.b * 0.35f, 1.0f}})});
    arrow.SetLayer(layers::kDecoration);
    return indicator;
}

/// What a stage takes up as built: its pad's centre, each piece's place and what they draw. The
/// places count too, since some pieces (the glass panes) make what they draw only when they start.
engine::Bounds PiecesBounds(const engine::Transform& pieces) {
    // Starts as a point at the stage's own place. Starting from the world origin would stretch the
    // bounds of a far stage back to the first pad.
    engine::Bounds box{pieces.position(), Vector3(0.0f)};
    for (int i = 0; i < pieces.childCount(); ++i) box.Encapsulate(pieces.GetChild(i).position());
    std::vector<engine::Renderer*> renderers;
    pieces.gameObject().GetAllInChildren(renderers);
    for (const engine::Renderer* renderer : renderers) box.Encapsulate(renderer->bounds());
    return box;
}

/// A stage's waypoints as runners' rectangles in the world, linked as authored.
/// A waypoint `on` a piece rides with it, so that runners chase a mover where it is.
template <class Stage>
Stage& BuildStageWaypoints(const StageData& stage, const Pose& pose, engine::Transform& pieces,
                           engine::Transform& parent) {
    GameObject& root = GameObject::Create("Waypoints_" + stage.name, &parent);
    // Filled in the order of the data, so index i here is waypoint i there; the links below rely
    // on it.
    std::vector<Game::AIWaypoint*> made;
    for (const WaypointData& w : stage.waypoints) {
        GameObject& object = GameObject::Create("Waypoint", &root.transform());
        object.transform().SetPositionAndRotation(pose.Local(w.at), engine::Euler(0, pose.yaw, 0));
        // `on` is the index of a piece, negative for none, and child i of `pieces` has to be piece
        // i. A riding waypoint leaves `root`, so the stage reaches it through its list of refs and
        // not as a child.
        if (w.on >= 0) object.transform().SetParent(&pieces.GetChild(w.on));
        made.push_back(&object.Add<Game::AIWaypoint>(
            {._type = w.waitForDistance ? Game::AIWaypointType::WaitForDistance : Game::AIWaypointType::Normal,
             ._x = w.size.x,
             ._z = w.size.y,
             ._radius = w.radius}));
    }
    std::vector<engine::Ref<Game::AIWaypoint>> refs;
    // Links are made in a second pass because a waypoint may name one that comes later. The
    // numbers index this stage's own waypoints and must be in range.
    for (std::size_t i = 0; i < made.size(); ++i) {
        std::vector<engine::Ref<Game::AIWaypoint>> next;
        for (int n : stage.waypoints[i].next) next.emplace_back(made[static_cast<std::size_t>(n)]);
        made[i]->SetNext(std::move(next));
        refs.emplace_back(made[i]);
    }
    // The exit stays in the stage's own frame here, while the waypoints were placed in world
    // space.
    typename Stage::Fields fields{._aiWaypoints = std::move(refs), ._endPointOffset = stage.exit};
    fields._bounds = PiecesBounds(pieces);
    // The margins are the defaults of the Stage type's own fields. With a min of 0 and a margin of
    // 2, the box starts at -2.
    fields._bounds.SetMinMax(fields._bounds.min() - fields._boundsExpandMin,
                             fields._bounds.max() + fields._boundsExpandMax);
    return root.Add<Stage>(std::move(fields));
}

CourseRoute::Stage WorldRoute(const StageData& stage, const Pose& entry, const Pose& exit) {
    CourseRoute::Stage route;
    // Each step is a copy, so the plan stays in stage coordinates as read; `to` is the one field
    // converted.
    for (RouteStep step : stage.route) {
        step.to = entry.Local(step.to);
        route.steps.push_back(step);
    }
    // Half the pad's thickness lifts the point from the centre to the top.
    route.entry = entry.at + Vector3(0, 0.5f, 0);
    route.exit = exit.at + Vector3(0, 0.5f, 0);
    return route;
}

/// The growing course's hint zones: over each hint sign's ground, the player inside is shown the
/// hint its words name ("grow" or "shrink").
void BuildHintZones(const StageData& stage, engine::Transform& pieces) {
    for (std::size_t i = 0; i < stage.pieces.size(); ++i) {
        const PieceData& piece = stage.pieces[i];
        if (piece.kind != PieceKind::Hint) continue;
        // The zone hangs below its piece and not beside it, so the child indices that the
        // waypoints use afterwards still match the pieces.
        GameObject& zone = GameObject::Create("HintZone", &pieces.GetChild(static_cast<int>(i)));
        zone.transform().SetLocalPosition({0.0f, 1.5f, 0.0f});
        // At 3 high and centred 1.5 above the piece's origin, the box begins level with that
        // origin and covers the piece's width and depth.
        zone.Add<engine::BoxCollider>({._isTrigger = true, ._size = {piece.size.x, 3.0f, piece.size.z}});
        // Any text other than exactly "grow" gives the shrinking hint, an empty one included.
        zone.Add<Game::GrowObby_Tutorial>({._isUp = piece.text == "grow"});
    }
}

/// The course's pieces, pads, waypoints and route; the rules' master object on top.
template <class V, class PlayerComp>
GameObject& BuildCourse(const Plan& plan, const Theme& theme, const CourseVariant& course, const char* gui) {
    StageBuilder builder(engine::GetAssets(), theme);
    GameObject& root = GameObject::Create("Course");
    std::vector<engine::Ref<typename V::Checkpoint>> pads;
    std::vector<engine::Ref<typename V::Stage>> stages;
    std::vector<CourseRoute::Stage> routes;
    std::vector<Game::CourseTurn> turns;
    // Pad 0 is the start, and stage i lies between pads i and i + 1, which the loop below relies
    // on.
    for (std::size_t i = 0; i < plan.pads.size(); ++i)
        pads.emplace_back(
            &BuildPad<typename V::Checkpoint>(builder, plan.pads[i], static_cast<int>(i), root.transform()));
    for (std::size_t i = 0; i < plan.stages.size(); ++i) {
        const Pose& entry = plan.pads[i];
        Pose frame = entry;
        // ReadPlan turned before it stepped to the exit. With the entry pad's own yaw, the pieces
        // would miss the next pad wherever the turn is not 0.
        frame.yaw = plan.pads[i + 1].yaw;  // the stage is laid out after its turn
        GameObject& pieces = builder.Build(*plan.stages[i], frame.at, frame.yaw, &root.transform());
        if constexpr (std::is_same_v<V, Game::GrowObbyCourse>) BuildHintZones(*plan.stages[i], pieces.transform());
        stages.emplace_back(
            &BuildStageWaypoints<typename V::Stage>(*plan.stages[i], frame, pieces.transform(), root.transform()));
        routes.push_back(WorldRoute(*plan.stages[i], frame, plan.pads[i + 1]));
        // Straight stages get an entry too, so `_index` equals the position in the list.
        turns.push_back(
            {._index = static_cast<int>(i), ._direction = Game::CourseTurn::DirectionOf(plan.course.turns[i])});
    }
    root.Add<CourseRoute>(std::move(routes));

    GameObject& master = GameObject::Create("Master");
    // The three lists are moved from here and must not be read afterwards.
    master.Add<typename V::StageManager>({._checkpoints = std::move(pads),
                                          ._stages = std::move(stages),
                                          ._turns = std::move(turns),
                                          ._miniGameType = course.type});
    master.Add<typename V::Master>({._viewGUI = {gui}, ._viewResultWin = {ui::keys::kResultWin}});
    // The qualified name picks the player template of the enclosing namespace; ObbyPlayer.h
    // declares another constant of the same name inside content::obby.
    master.Add<PlayerComp>({._tutorialIndicator = &BuildIndicator(theme),
                            ._playerPrefab = engine::GetAssets().Load<engine::Template>(content::kPlayerTemplate),
                            ._disableJump = course.noJump,
                            ._dieView = {kDieView}});
    master.Add<Game::AdsPlayerBanner>({._isShow = false});  // the banner belongs to the home screen
    master.Add<Game::BGMStarter>({._bgm = engine::GetAssets().Load<LFramework::AudioConfig>(course.music)});
    return master;
}

}  // namespace

void BuildCourseScene(const CourseVariant& course) {
    const Plan plan = ReadPlan(course.file);
    const Theme& theme = FindTheme(plan.course.theme);
    ApplyTheme(theme);
    std::vector<Vector3> path;
    // The scenery gets the pad centres in running order as the course's path.
    for (const Pose& pad : plan.pads) path.push_back(pad.at);
    BuildScenery(theme, path);
    // The growing course has its own rules and HUD, and returns before runners are added, so its
    // runner count has no effect. The other types share the easy rules and differ through their
    // CourseVariant.
    if (course.type == Game::MiniGameType::GrowObby) {
        BuildCourse<Game::GrowObbyCourse, Game::GrowObby_Player>(plan, theme, course, kGrowObbyGui);
        return;
    }
    GameObject& master = BuildCourse<Game::EasyObbyCourse, Game::EasyObby_Player>(plan, theme, course, kEasyObbyGui);
    master.Add<Game::EasyObby_AI>({._aiPrefab = engine::GetAssets().Load<engine::Template>(kRunnerTemplate),
                                   ._count = course.runners,
                                   ._disableJump = course.noJump});
}

namespace {

void RegisterPadEffects(engine::Assets& assets) {
    assets.RegisterTemplate(kPadBurst, [](GameObject& root) {
        auto fields = engine::particles::CheckpointSparkles();
        // The preset is overridden so that the burst plays once, and the object is then destroyed
        // after a delay of 3, so used bursts do not pile up in the scene.
        fields._loop = false;
        root.Add<engine::ParticleSystem>(fields);
        engine::Destroy(root, 3.0f);
    });
}

// Home order of the six courses' saves; the files under levels/courses.
const CourseVariant kCourses[] = {
    {Game::MiniGameType::EasyObby, "easy_obby", kMusicSummer, 5, false},
    {Game::MiniGameType::HorrorObby, "horror_obby", kMusicHorror, 4, false},
    {Game::MiniGameType::LavaObby, "lava_obby", kMusicVolcano, 4, false},
    {Game::MiniGameType::NoelObby, "noel_obby", kMusicWinter, 4, false},
    {Game::MiniGameType::NoJumpObby, "nojump_obby", kMusicSummer, 4, true},
    {Game::MiniGameType::GrowObby, "grow_obby", kMusicSummer, 0, false},
};

/// The pads of a course: one more than its stages; 0 when it has no file yet.
int PadCount(const std::filesystem::path& dir, const char* file) {
    if (!std::filesystem::exists(dir / "levels" / "courses" / (std::string(file) + ".json"))) return 0;
    // Five stages give 6. A file that lists no stages still gives 1, so 0 stands for a missing
    // file alone.
    return static_cast<int>(LevelReader::LoadCourse(dir, file).stages.size()) + 1;
}

// Both lambdas copy `dir`, since they are kept after this function returns. The pad counts are
// read inside them, when a factory is made, and not at registration.
void RegisterFactories(engine::Assets& assets, std::filesystem::path dir) {
    assets.Register(Game::FactoryEasyObby::path(), [dir] {
        return std::make_unique<Game::FactoryEasyObby>(
            Game::FactoryEasyObby::Fields{._checkpointCountEasy = PadCount(dir, "easy_obby"),
                                          ._checkpointCountHorror = PadCount(dir, "horror_obby"),
                                          ._checkpointCountLava = PadCount(dir, "lava_obby"),
                                          ._checkpointCountNoel = PadCount(dir, "noel_obby"),
                                          ._checkpointCountNoJump = PadCount(dir, "nojump_obby")});
    });
    assets.Register(Game::FactoryGrowObby::path(), [dir] {
        return std::make_unique<Game::FactoryGrowObby>(
            Game::FactoryGrowObby::Fields{._checkpointCount = PadCount(dir, "grow_obby")});
    });
}

}  // namespace

// The pointer leads into the static table, so it stays valid and the caller does not own it. A
// type without a row gives null.
const CourseVariant* FindCourse(Game::MiniGameType type) {
    for (const CourseVariant& course : kCourses)
        if (course.type == type) return &course;
    return nullptr;
}

void InstallCourses(engine::Application& application) {
    engine::Assets& assets = application.assets();
    RegisterCourseViews(assets);

    RegisterCourseMusic(assets);
    RegisterPadEffects(assets);
    RegisterFactories(assets, application.assetDir());
    // A course without its file stays out of the build: its tile says it is coming soon.
    for (const CourseVariant& course : kCourses) {
        if (PadCount(application.assetDir(), course.file) == 0) continue;
        // The lambda refers to a row of the static table, which outlives this function. Looping
        // over copies, or over a local table, would leave it with a dangling reference.
        application.scenes().AddToBuild("MiniGame_" + std::string(Game::ToString(course.type)),
                                        [&course] { BuildCourseScene(course); });
    }
}

}  // namespace content::obby
