/*
 * Builds the parents' corner over the menu: the tabbed pages, the panel where a child picks a
 * face, the number question and the gear that leads to it. BuildParentCorner runs the page
 * builders, and each one creates elements, stores pointers to them in a component such as
 * SettingsPage, ChildrenPage or ProgressView, and gives its buttons lambdas that call back into a
 * component. The code here only lays things out; texts that depend on data start empty and are
 * left to those components. One ProgressView is shared by the children, letters and time pages, so
 * it and the ParentCorner must exist before the pages are built. The order in which elements join
 * the canvas matters too, because later ones lie over earlier ones.
 */
#include "scenes/ParentCornerLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "parent/ChildChoice.h"
#include "parent/ChildFace.h"
#include "parent/ChildrenPage.h"
#include "parent/ParentCorner.h"
#include "parent/ParentGate.h"
#include "parent/ParentQuestion.h"
#include "parent/PlotGraphic.h"
#include "parent/ProgressView.h"
#include "parent/SettingsPage.h"
#include "scenes/UiKit.h"

namespace {

using namespace UiKit;

constexpr Color background = Color::Hex(0xeef3f8);
constexpr Color titleColor = Color::Hex(0x3a86ff);
constexpr Color buttonColor = Color::Hex(0xffffff);
// The trough of a volume bar, which shows wherever the fill laid over it does not reach.
constexpr Color barColor = Color::Hex(0xdde3ea);
constexpr Color fillColor = Color::Hex(0x3a86ff);
// The corner is for adults: plain words, big enough to read at arm's
// length on a small screen.
constexpr int titleSize = 80;
// Every text button starts with this size; callers that need smaller words change the label's
// fontSize afterwards.
constexpr int labelSize = 54;
constexpr int noteSize = 40;

// A button that is a word or two on a white plate.
Button* AddTextButton(World& world, GameObject* parent, const std::string& name,
                      const std::string& word, Vector2 anchor, Vector2 position, Vector2 size,
                      std::function<void()> onClick) {
    GameObject* o = Element(world, parent, name, anchor, position, size);
    AddImage(o, buttonColor);
    // This label is the only text under the button when the function returns, and callers rely on
    // that: they fetch it with GetComponentInChildren<Text>() to fill or restyle it.
    AddLabel(world, o, "label", word, labelSize, ink);
    return AddButton(o, std::move(onClick));
}

// A label on the left half of a settings row.
void AddRowLabel(World& world, GameObject* page, const std::string& name, const std::string& text,
                 float y) {
    // Being 700 wide round x = -430, the label runs from -780 to -80. That keeps it inside the
    // 1600 wide page and clear of the "-" button, whose left edge is at -15.
    Text* label = AddText(world, page, name, text, center, {-430, y}, {700, 100}, labelSize, ink);
    label->alignment = TextAnchor::MiddleLeft;
}

// A volume row: "-", a bar filled to the volume, "+", and the percentage.
VolumeRow AddVolumeRow(World& world, GameObject* page, const std::string& name,
                       const std::string& text, float y, const std::function<void(float)>& change) {
    // The row is packed with gaps of 15: "-" covers -15 to 95, the bar 110 to 450, "+" 465 to 575
    // and the percentage 590 to 770. A wider bar means moving everything to its right.
    constexpr float barWidth = 340;
    AddRowLabel(world, page, name + "Label", text, y);
    // The lambda keeps its own copy of `change`, since the reference would dangle by the time a
    // button is pressed. A press passes on only a signed step of a tenth; the row neither knows
    // the volume nor limits it.
    AddTextButton(world, page, name + "Down", "-", center, {40, y}, {110, 100},
                  [change] { change(-0.1f); });
    GameObject* bar = Element(world, page, name + "Bar", center, {280, y}, {barWidth, 40});
    AddImage(bar, barColor, nullptr, false);
    // Anchor and pivot both sit at the left edge, so a change of the fill's width moves its right
    // end alone. It starts at the full 340, and barWidth travels in the row as the width of a full
    // bar.
    GameObject* fill = Element(world, bar, "fill", {0, 0.5f}, {0, 0}, {barWidth, 40});
    RectTransform::Of(*fill).pivot = {0, 0.5f};
    VolumeRow row;
    row.fill = AddImage(fill, fillColor, nullptr, false);
    row.barWidth = barWidth;
    AddTextButton(world, page, name + "Up", "+", center, {520, y}, {110, 100},
                  [change] { change(0.1f); });
    row.value =
        AddText(world, page, name + "Value", "", center, {680, y}, {180, 100}, labelSize, ink);
    return row;
}

// The switch is a text button with an empty label. Its plate goes back as `look` and its label as
// `value`, so the owner of the row can show the state; nothing here sets or reads it.
SwitchRow AddSwitchRow(World& world, GameObject* page, const std::string& name,
                       const std::string& text, float y, std::function<void()> toggle) {
    AddRowLabel(world, page, name + "Label", text, y);
    Button* button =
        AddTextButton(world, page, name, "", center, {160, y}, {260, 100}, std::move(toggle));
    SwitchRow row;
    row.look = button->gameObject->GetComponent<Image>();
    row.value = button->gameObject->GetComponentInChildren<Text>();
    return row;
}

// The rows lie 120 apart, from y = 300 down to -180, with the address field and its note below
// them. The handles of the rows are stored in the SettingsPage, which is created first because the
// buttons' lambdas capture it.
GameObject* BuildSettingsPage(World& world, GameObject* area) {
    GameObject* page = FullScreen(world, area, "settingsPage");
    auto* settings = page->AddComponent<SettingsPage>();
    settings->music = AddVolumeRow(world, page, "musicVolume", "Music volume", 300,
                                   [settings](float step) { settings->ChangeMusicVolume(step); });
    settings->voice = AddVolumeRow(world, page, "voiceVolume", "Voices and effects", 180,
                                   [settings](float step) { settings->ChangeVoiceVolume(step); });
    settings->sound = AddSwitchRow(world, page, "soundSwitch", "Music", 60,
                                   [settings] { settings->ToggleSound(); });
    settings->hideScores = AddSwitchRow(world, page, "hideScoresSwitch", "Hide scores in games",
                                        -60, [settings] { settings->ToggleHideScores(); });
    settings->leaderboard = AddSwitchRow(world, page, "leaderboardSwitch", "Leaderboard", -180,
                                         [settings] { settings->ToggleLeaderboard(); });

    GameObject* field = Element(world, page, "leaderboardAddress", center, {40, -300}, {1460, 90});
    AddImage(field, buttonColor);
    auto* input = field->AddComponent<InputField>();
    // The area spans the field less 40 in width, which leaves 20 free at each side. The typed text
    // and the placeholder both live in it, so the hint stands exactly where the typing will
    // appear.
    GameObject* textArea = FullScreen(world, field, "textArea");
    RectTransform::Of(*textArea).sizeDelta = {-40, 0};
    input->textComponent = AddLabel(world, textArea, "text", "", noteSize, ink);
    input->textComponent->alignment = TextAnchor::MiddleLeft;
    input->textComponent->wrap = false;
    Text* hint =
        AddLabel(world, textArea, "placeholder", "Leaderboard address (empty: the usual one)",
                 noteSize, Color::Hex(0x8d99ae));
    hint->alignment = TextAnchor::MiddleLeft;
    input->placeholder = hint;
    input->characterLimit = 200;
    // The address is handed over when editing ends rather than at each key.
    input->onEndEdit.AddListener(
        [settings](const std::string& typed) { settings->KeepAddress(typed); });
    settings->address = input;
    settings->addressNote =
        AddText(world, page, "addressNote", "", center, {40, -385}, {1460, 60}, noteSize, ink);
    // Pages leave their builders hidden; the tabs bring them up through ParentCorner::ShowPage.
    page->SetActive(false);
    return page;
}

// Anchor for the contents of the pages below: x counts from the middle of the page, and y is
// negative going down from its top edge.
constexpr Vector2 top{0.5f, 1};
constexpr int smallSize = 34;

// A text placed from the top centre of a page, aligned as asked.
Text* AddPageText(World& world, GameObject* page, const std::string& name, const std::string& text,
                  Vector2 position, Vector2 size, int fontSize,
                  TextAnchor alignment = TextAnchor::MiddleCenter) {
    Text* label = AddText(world, page, name, text, top, position, size, fontSize, ink);
    label->alignment = alignment;
    // Without wrapping, a text too long for its box stays on one line instead of breaking into the
    // row beneath.
    label->wrap = false;
    return label;
}

// A plot `size` big whose top left corner is `corner` from the page's top centre.
PlotGraphic* AddPlot(World& world, GameObject* page, const std::string& name, Vector2 corner,
                     Vector2 size) {
    // Element places the centre, so half the size is added to go right and down from the corner.
    // The score plot, with its corner at {-700, -90} and a size of 660 by 340, is centred at
    // {-370, -260}.
    GameObject* o =
        Element(world, page, name, top, corner + Vector2{size.x / 2, -size.y / 2}, size);
    return o->AddComponent<PlotGraphic>();
}

// The letters page: a strip of 26 a level kind, its hardest letters, the belts.
GameObject* BuildLettersPage(World& world, GameObject* area, ProgressView& view) {
    GameObject* page = FullScreen(world, area, "lettersPage");
    constexpr float stripLeft = -400, stripWidth = 936, rowHeight = 58, stripTop = -60;
    // 936 / 26 makes cells of 36, so letter i is centred at -400 + 36 * (i + 0.5): A at -382, Z at
    // 518. The strips start at the same left edge with the same width, which keeps the headings
    // over their columns.
    constexpr float cell = stripWidth / 26;
    for (int i = 0; i < 26; ++i)
        AddPageText(world, page, std::string("column") + static_cast<char>('A' + i),
                    std::string(1, static_cast<char>('A' + i)),
                    {stripLeft + cell * (i + 0.5f), -30}, {cell, 50}, smallSize);
    AddPageText(world, page, "hardestHeading", "Hardest", {690, -30}, {260, 50}, smallSize);
    // A single plot holds the strips of all the kinds, one rowHeight for each, and the texts
    // beside it are placed by the same arithmetic. A change of rowHeight or stripTop therefore
    // moves both together.
    view.strips = AddPlot(world, page, "letterStrips", {stripLeft, stripTop},
                          {stripWidth, rowHeight * ProgressSummary::kinds});
    // Index k ties together the name, the hardest letters and the strip at that height, so
    // kindNames must keep the order of the kinds. The middle of row 0 is at -60 - 29 = -89, that
    // of row 1 at -147.
    for (int k = 0; k < ProgressSummary::kinds; ++k) {
        const float y = stripTop - rowHeight * (k + 0.5f);
        AddPageText(world, page, std::string("kind") + std::to_string(k), kindNames[k], {-610, y},
                    {400, rowHeight}, 38, TextAnchor::MiddleRight);
        view.hardest[k] = AddPageText(world, page, std::string("hardest") + std::to_string(k), "",
                                      {690, y}, {260, rowHeight}, 38);
    }
    // The belts follow 20 below the last strip, wherever the number of kinds puts it. Their label
    // is centred 40 lower still, the middle of the 80 high belt strip.
    const float beltsTop = stripTop - rowHeight * ProgressSummary::kinds - 20;
    AddPageText(world, page, "beltsLabel", "Belts", {-610, beltsTop - 40}, {400, 80}, 38,
                TextAnchor::MiddleRight);
    view.belts = AddPlot(world, page, "beltStrip", {stripLeft, beltsTop}, {stripWidth, 80});
    // emptyNotes is filled by push_back, so its order is the order in which the pages are built:
    // this note first, the one of the time page second.
    view.emptyNotes.push_back(
        AddPageText(world, page, "lettersNote", "", {70, beltsTop - 130}, {1200, 60}, smallSize));
    page->SetActive(false);
    return page;
}

// The time page: scores over time a kind, minutes played a day.
GameObject* BuildTimePage(World& world, GameObject* area, ProgressView& view) {
    GameObject* page = FullScreen(world, area, "timePage");
    // Both plots share their top and height, so one line of captions serves them both. The scores
    // cover x from -700 to -40 and the minutes 120 to 780; the gap between them holds the minutes'
    // top label.
    constexpr float plotTop = -90, plotHeight = 340;
    constexpr float scoreLeft = -700, scoreWidth = 660;
    constexpr float minutesLeft = 120, minutesWidth = 660;
    AddPageText(world, page, "scoresTitle", "Scores (lower is better)",
                {scoreLeft + scoreWidth / 2, -30}, {scoreWidth, 60}, 40);
    // "two weeks" is fixed text, while ProgressSummary::days sets how many day labels are made;
    // change the two together.
    AddPageText(world, page, "minutesTitle", "Minutes a day, two weeks",
                {minutesLeft + minutesWidth / 2, -30}, {minutesWidth, 60}, 40);
    view.scores = AddPlot(world, page, "scorePlot", {scoreLeft, plotTop}, {scoreWidth, plotHeight});
    view.minutes =
        AddPlot(world, page, "minutesChart", {minutesLeft, plotTop}, {minutesWidth, plotHeight});
    // The labels of both scales are centred on the plots' top edge and right-aligned, ending 5
    // units before the plot: here at -770 + 65 = -705, with the plot starting at -700.
    view.scoreTop = AddPageText(world, page, "scoreTop", "", {scoreLeft - 70, plotTop}, {130, 50},
                                smallSize, TextAnchor::MiddleRight);
    view.minutesTop = AddPageText(world, page, "minutesTop", "", {minutesLeft - 70, plotTop},
                                  {130, 50}, smallSize, TextAnchor::MiddleRight);
    const float below = plotTop - plotHeight - 30;
    view.scoreFrom = AddPageText(world, page, "scoreFrom", "", {scoreLeft + 80, below}, {200, 50},
                                 smallSize, TextAnchor::MiddleLeft);
    view.scoreTo = AddPageText(world, page, "scoreTo", "", {scoreLeft + scoreWidth - 80, below},
                               {200, 50}, smallSize, TextAnchor::MiddleRight);
    // Each day gets an equal share of the chart's width and its label is centred in that share,
    // hence d + 0.5.
    const float day = minutesWidth / ProgressSummary::days;
    for (int d = 0; d < ProgressSummary::days; ++d)
        view.dayLabels[d] = AddPageText(world, page, "day" + std::to_string(d), "",
                                        {minutesLeft + day * (d + 0.5f), below}, {day, 50}, 28);
    // The legend: a colour and a short name a kind, in two rows.
    const char* shortNames[] = {"Read A",  "Match A",  "Read a",  "Match a",
                                "Write A", "Memory A", "Write a", "Memory a"};
    // Boxes are given as fractions of the plot, with y growing upwards, whereas the names beside
    // them are placed in page units. Both follow from the same x and row, so the chips and names
    // must be moved together.
    PlotGraphic* chips =
        AddPlot(world, page, "legendChips", {scoreLeft, below - 40}, {scoreWidth, 110});
    // The grid has room for eight kinds, and shortNames must have a name for each kind in the same
    // order. Kind 5 falls in column 1, row 1: x = 0.25 and y = 0.5, so its chip reaches from
    // {0.26, 0.15} to {0.30, 0.35}. Its name is centred at -700 + 660 * 0.415 = -426, and its box
    // starts about 9 units right of the chip.
    for (int k = 0; k < ProgressSummary::kinds; ++k) {
        const int column = k % 4, row = k / 4;
        const float x = column / 4.0f, y = 1 - row / 2.0f;
        chips->boxes.push_back(
            {{x + 0.01f, y - 0.35f}, {x + 0.05f, y - 0.15f}, ProgressView::kindColors[k]});
        AddPageText(
            world, page, std::string("legend") + std::to_string(k), shortNames[k],
            {scoreLeft + scoreWidth * (x + 0.165f), below - 40 - 110 * (0.25f + 0.5f * row)},
            {134, 50}, 30, TextAnchor::MiddleLeft);
    }
    view.emptyNotes.push_back(
        AddPageText(world, page, "timeNote", "", {0, below - 190}, {1200, 60}, smallSize));
    page->SetActive(false);
    return page;
}

// A child's face `size` big: the avatar's head and hair on a coloured disc.
// The pictures share one frame of reference, 320 by 230 of their pixels.
// Every face is painted at the size of the largest, the ones at the start,
// so that all of them share the same few pictures.
ChildFace* AddFace(World& world, GameObject* parent, const std::string& name, Vector2 anchor,
                   Vector2 position, float size) {
    // Must match the size BuildChildChoice asks for. The small faces reuse these pictures scaled
    // down; a face larger than this would be drawn from pictures painted too small for it.
    constexpr float paintedSize = 210;
    GameObject* o = Element(world, parent, name, anchor, position, {size, size});
    auto* face = o->AddComponent<ChildFace>();
    face->disc = AddImage(o, Color(1, 1, 1),
                          FittedPicture("art/ui/disc.svg", {paintedSize, paintedSize}), false);
    // The frame's 320 pixels take up 80% of the disc's width. At size 210 a frame pixel is 0.525
    // canvas units, at size 54 it is 0.135; paintedUnit stays at 0.525 for both.
    const float unit = size * 0.8f / 320;
    const float paintedUnit = paintedSize * 0.8f / 320;
    struct Part {
        const char* file;
        Vector2 at, size; // in the frame's pixels, from its top left
    };
    const auto person = [&](const char* who, Part hair) {
        GameObject* holder = FullScreen(world, o, who);
        // The head comes before the hair so that the hair is drawn over it.
        for (const Part& part : {Part{"head", {72, 52}, {216, 180}}, hair}) {
            const std::string file = std::string("art/avatars/") + who + "/" + part.file + ".svg";
            // Turns a place measured from the frame's top left into one measured from its middle,
            // {160, 115}, with y flipped because it grows upwards here. Everything then drops by
            // 4% of the disc. For the girl's head at size 210, the middle {180, 142} gives x = 20
            // * 0.525 = 10.5 and y = -27 * 0.525 - 8.4, about -22.6.
            const Vector2 centre{(part.at.x + part.size.x / 2 - 160) * unit,
                                 (115 - part.at.y - part.size.y / 2) * unit - size * 0.04f};
            GameObject* element =
                Element(world, holder, part.file, center, centre, part.size * unit);
            AddImage(element, Color(1, 1, 1), FittedPicture(file, part.size * paintedUnit), false);
        }
        return holder;
    };
    // Every face carries both persons, so a change of gender needs no new elements. Neither is
    // hidden here; choosing which one shows is left to the ChildFace.
    face->girl = person("girl", {"hair", {26, 30}, {308, 160}});
    face->boy = person("boy", {"hair", {80, 16}, {200, 120}});
    return face;
}

// The children page: the list on the left, the picked child on the right.
GameObject* BuildChildrenPage(World& world, GameObject* area, ParentCorner* corner,
                              ProgressView* view) {
    GameObject* page = FullScreen(world, area, "childrenPage");
    auto* children = page->AddComponent<ChildrenPage>();
    children->corner = corner;
    children->progress = view;
    // A button is made for every row that ChildrenPage has, whether or not there is a child for
    // it. Pick receives the number of the row, captured by value.
    for (size_t i = 0; i < children->rows.size(); ++i) {
        const float y = -40 - 66.0f * static_cast<float>(i);
        Button* button = AddTextButton(world, page, "child" + std::to_string(i), "", top, {-450, y},
                                       {640, 60}, [children, i] { children->Pick(i); });
        ChildRow& row = children->rows[i];
        row.button = button;
        // Fetched while the label is still the button's only text; "playing" joins it further
        // down.
        row.name = button->gameObject->GetComponentInChildren<Text>();
        row.name->alignment = TextAnchor::MiddleLeft;
        row.name->fontSize = 40;
        // Within the 640 wide button, this width and shift start the name 95 from the left edge,
        // clear of the face, which ends at 63, and stop it 15 before the right edge.
        RectTransform::Of(*row.name->gameObject).sizeDelta = {-110, 0};
        RectTransform::Of(*row.name->gameObject).anchoredPosition = {40, 0};
        row.face = AddFace(world, button->gameObject, "face", {0, 0.5f}, {36, 0}, 54);
        row.playing = AddText(world, button->gameObject, "playing", "", {1, 0.5f}, {-90, 0},
                              {170, 60}, 30, Color::Hex(0x3bb273));
    }
    // -40 - 66 * 8 = -568 is where a ninth row would stand, so the button follows directly under a
    // list of eight. More rows than that would run into it; the 8 has to follow the size of
    // `rows`.
    children->addButton =
        AddTextButton(world, page, "addChildButton", "Add a child", top, {-450, -40 - 66 * 8},
                      {640, 64}, [children] { children->AddChild(); });

    // The picked child.
    constexpr float right = 380;
    // The list ends at x = -130. On this side the face covers 10 to 190, and the name field begins
    // at 210.
    children->face = AddFace(world, page, "pickedFace", top, {right - 280, -110}, 180);
    GameObject* field = Element(world, page, "childName", top, {right + 90, -70}, {520, 90});
    AddImage(field, buttonColor);
    auto* input = field->AddComponent<InputField>();
    GameObject* textArea = FullScreen(world, field, "textArea");
    RectTransform::Of(*textArea).sizeDelta = {-40, 0};
    input->textComponent = AddLabel(world, textArea, "text", "", labelSize, ink);
    input->textComponent->alignment = TextAnchor::MiddleLeft;
    input->textComponent->wrap = false;
    Text* hint = AddLabel(world, textArea, "placeholder", "Name", labelSize, Color::Hex(0x8d99ae));
    hint->alignment = TextAnchor::MiddleLeft;
    input->placeholder = hint;
    input->characterLimit = 24;
    input->onEndEdit.AddListener([children](const std::string& typed) { children->Rename(typed); });
    children->nameField = input;
    // Buttons for the picked child: two a row, in words a parent reads.
    const auto action = [&](const char* name, const char* word, Vector2 at, float width,
                            std::function<void()> onClick) {
        // `at` is the button's middle, measured from the page's top centre. The builder's captures
        // by reference are fine only because it is called while the page is being built; the click
        // handlers must capture by value, as they outlive it.
        Button* button =
            AddTextButton(world, page, name, word, top, at, {width, 80}, std::move(onClick));
        Text* label = button->gameObject->GetComponentInChildren<Text>();
        label->fontSize = 44;
        label->wrap = false;
        return button;
    };
    // Girl sends 2 and Boy sends 1, the reverse of their order on screen; each number has to stay
    // with its word.
    action("girlAvatar", "Girl", {right - 40, -170}, 250, [children] { children->SetGender(2); });
    action("boyAvatar", "Boy", {right + 230, -170}, 250, [children] { children->SetGender(1); });
    action("colorButton", "Colour", {right - 40, -270}, 250, [children] { children->NextColor(); });
    action("playsNowButton", "Plays now", {right + 230, -270}, 250,
           [children] { children->PlaysNow(); });
    // At 520 wide round x = 475, this button and the next span 215 to 735, the same outer edges as
    // the pairs of 250 wide buttons above.
    action("resetButton", "Reset progress", {right + 95, -380}, 520,
           [children] { children->AskReset(); });
    // Of these action buttons, this is the one whose pointer the page keeps, so it can still be
    // changed after building.
    children->removeButton = action("removeButton", "Remove child", {right + 95, -480}, 520,
                                    [children] { children->AskRemove(); });
    children->note = AddText(world, page, "childrenNote", "", top, {right + 90, -570}, {700, 60},
                             smallSize, ink);

    // Asked before a reset or a removal, over the page.
    GameObject* confirm = FullScreen(world, page, "confirmPanel");
    // Added after everything else on the page, so it covers the list and the buttons. Yes and No
    // serve both questions, and Confirm takes no argument, so ChildrenPage itself has to remember
    // whether a reset or a removal was asked for.
    AddImage(confirm, Color(0.93f, 0.95f, 0.97f, 0.96f));
    children->confirmText =
        AddText(world, confirm, "confirmText", "", center, {0, 120}, {1400, 200}, labelSize, ink);
    AddTextButton(world, confirm, "confirmYes", "Yes", center, {-200, -80}, {300, 110},
                  [children] { children->Confirm(); });
    AddTextButton(world, confirm, "confirmNo", "No", center, {200, -80}, {300, 110},
                  [children] { children->Cancel(); });
    children->confirmPanel = confirm;
    confirm->SetActive(false);
    page->SetActive(false);
    return page;
}

// The faces to choose from at the start, when several children play here.
ChildChoice* BuildChildChoice(World& world, GameObject* canvas) {
    GameObject* panel = FullScreen(world, canvas, "childChoicePanel");
    AddImage(panel, clear); // the menu below waits for the choice
    auto* choice = panel->AddComponent<ChildChoice>();
    // All the faces are built on the same spot and none is hidden, so spreading them out and
    // showing the right number is left to ChildChoice. Face and button share index i, which OnPick
    // receives.
    for (size_t i = 0; i < choice->faces.size(); ++i) {
        ChildFace* face =
            AddFace(world, panel, "childFace" + std::to_string(i), center, {0, -40}, 210);
        // AddFace makes its pictures deaf to touches. The disc has to listen for the button to
        // work, while head and hair stay deaf and let the tap reach it.
        face->disc->raycastTarget = true;
        choice->faces[i] = AddButton(face->gameObject, [choice, i] { choice->OnPick(i); });
        choice->looks[i] = face;
    }
    panel->SetActive(false);
    return choice;
}

// The question the gear asks: three numbers in words on a card.
ParentQuestion* BuildQuestion(World& world, GameObject* canvas) {
    GameObject* panel = FullScreen(world, canvas, "parentQuestion");
    auto* question = panel->AddComponent<ParentQuestion>();
    // A tap beside the card, or on it between the numbers, ends the question.
    AddButton(panel, [question] { question->GiveUp(); })->targetGraphic =
        AddImage(panel, Color(0, 0, 0, 0.45f));
    Image* card = AddPanel(world, panel, "questionCard", {1400, 700}, background);
    AddButton(card->gameObject, [question] { question->GiveUp(); });
    AddText(world, card->gameObject, "questionText",
            "For grown-ups: tap the numbers from the largest to the smallest", center, {0, 190},
            {1200, 220}, labelSize, ink);
    const char* names[] = {"largestNumber", "middleNumber", "smallestNumber"};
    // The slots are 430 apart for buttons 400 wide, leaving gaps of 30. They are kept in the
    // question, so the answers can be moved among them later.
    question->slots = {Vector2{-430, -90}, Vector2{0, -90}, Vector2{430, -90}};
    for (int rank = 0; rank < 3; ++rank) {
        // The rank belongs to the button, not to its slot: 0 is the largest number, 2 the
        // smallest. A button moved to another slot still reports the same rank, so the labels must
        // be filled by rank and not by place.
        Button* answer =
            AddTextButton(world, card->gameObject, names[rank], "", center, question->slots[rank],
                          {400, 180}, [question, rank] { question->OnAnswer(rank); });
        // Detaches the plate, so the button's own press look has no graphic to act on.
        answer->targetGraphic = nullptr;
        question->answers[rank] = answer;
        question->labels[rank] = answer->gameObject->GetComponentInChildren<Text>();
        question->labels[rank]->fontSize = 50;
    }
    panel->SetActive(false);
    return question;
}

} // namespace

// Returns the child choice for the menu to use. The rest is reached through pointers between the
// components: the gear's ParentGate knows the question, and the question knows both the gate and
// the corner.
ChildChoice* BuildParentCorner(World& world, GameObject* canvas) {
    // Built first and never moved, so the gear, the question and the corner all lie above this
    // panel.
    ChildChoice* choice = BuildChildChoice(world, canvas);
    GameObject* root = FullScreen(world, canvas, "parentCorner");
    AddImage(root, background); // takes every touch, so the menu below stays still
    auto* corner = root->AddComponent<ParentCorner>();
    AddText(world, root, "parentTitle", "Parents' corner", {0.5f, 1}, {0, -110}, {1000, 140},
            titleSize, titleColor)
        ->bold = true;
    AddIconButton(world, root, "parentBackButton", "art/ui/back.svg", topLeft, {130, -125},
                  {170, 170}, [corner] { corner->Close(); })
        ->gameObject->AddComponent<BackKey>();

    // The pages fill the screen below the tabs.
    GameObject* area = Element(world, root, "parentPages", center, {0, -120}, {0, 0});
    // Replaces the place and size given to Element. The area is 1600 wide and as high as the
    // canvas less 340; shifted down by 150, it starts 170 + 150 = 320 below the top and ends 170 -
    // 150 = 20 above the bottom. The tabs end at 262 + 50 = 312, just clear of it.
    RectTransform& areaRect = RectTransform::Of(*area);
    areaRect.anchorMin = {0.5f, 0};
    areaRect.anchorMax = {0.5f, 1};
    areaRect.sizeDelta = {1600, -340};
    areaRect.anchoredPosition = {0, -150};
    struct Page {
        const char* tab;
        const char* word;
        GameObject* page;
    };
    // Sits on the area rather than on a page, so hiding a single page does not switch it off.
    auto* view = area->AddComponent<ProgressView>();
    corner->progress = view;
    // The entries of a braced list are evaluated from left to right, so the pages are built in tab
    // order. The position in this table is also the number given to ShowPage.
    const Page pages[] = {{"childrenTab", "Children", BuildChildrenPage(world, area, corner, view)},
                          {"lettersTab", "Letters", BuildLettersPage(world, area, *view)},
                          {"timeTab", "Over time", BuildTimePage(world, area, *view)},
                          {"settingsTab", "Settings", BuildSettingsPage(world, area)}};
    // These are the letters and time pages, picked by their position in the table; reordering the
    // table means changing the two indices.
    corner->progressPages = {pages[1].page, pages[2].page};
    const float tabWidth = 330;
    // Centres the row of tabs: four tabs 350 apart start at -350 * 3 / 2 = -525 and go on to -175,
    // 175 and 525.
    float x = -(tabWidth + 20) * (std::size(pages) - 1) / 2;
    for (size_t i = 0; i < std::size(pages); ++i, x += tabWidth + 20) {
        // Pages and tabs are appended in step, so one index finds a page and its tab in both
        // lists.
        corner->pages.push_back(pages[i].page);
        corner->tabs.push_back(AddTextButton(world, root, pages[i].tab, pages[i].word, {0.5f, 1},
                                             {x, -262}, {tabWidth, 100},
                                             [corner, i] { corner->ShowPage(i); }));
    }
    AddTextButton(world, root, "reportButton", "Report", topRight, {-220, -110}, {320, 100},
                  [corner] { corner->WriteReport(); });
    corner->reportNote =
        AddText(world, root, "reportNote", "", {0.5f, 0}, {0, 40}, {1800, 60}, smallSize, ink);
    root->SetActive(false);

    ParentQuestion* question = BuildQuestion(world, canvas);
    question->corner = corner;
    // Under the sound button, small and grey: not a thing a child is drawn to.
    // Below the sound button, moving out from the corner with it; small, as it
    // is for grown-ups.
    const Vector2 gearPlace = FingerSized(topRight, {-130, -300}, {110, 110}).position;
    // Only the position comes from FingerSized; the element keeps its size of 110 by 110.
    GameObject* gear = Element(world, canvas, "parentButton", topRight, gearPlace, {110, 110});
    AddImage(gear, Color(1, 1, 1), FittedPicture("art/ui/gear.svg", {110, 110}));
    auto* gate = gear->AddComponent<ParentGate>();
    gate->question = question;
    question->gate = gate;
    // The gear stays beneath the question and the corner, as the rest of the menu.
    question->gameObject->SetParent(nullptr);
    // Detaching and attaching again makes an element the canvas's last child, which puts it on
    // top. The question goes first and the corner second, so the order from below is gear,
    // question, corner, and the open corner covers both of the others.
    question->gameObject->SetParent(canvas);
    root->SetParent(nullptr);
    root->SetParent(canvas);
    return choice;
}
