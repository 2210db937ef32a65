// Long random sessions of clicks and keys on each program's real Windows window,
// checked after every action against the same reference model as the Qt storm.
// Clicks are WM_LBUTTONDOWN/UP posted at real points to the control there; keys
// are WM_KEYDOWN/UP (WM_SYSKEYDOWN/UP with Alt) posted to the focused control,
// with the modifiers held in the thread's key state; both go through the message
// loop's own delivery, key hook included.
//
//   win32_storm [Test1|Test2]   one program, or both when none is named
//   QUIZ_STORM_SEED     seed of the first session (printed on failure); session i uses seed + i
//   QUIZ_STORM_ACTIONS  actions per program, spread over sessions of SessionLength actions

#include "content/Quizzes.h"
#include "tests/storm/QuizWindowModel.h"
#include "tests/storm/ShrinkActions.h"
#include "win32/MessageLoop.h"
#include "win32/Text.h"
#include "win32/Unit1.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// With the defaults, 20000 actions in sessions of 2000 give ten windows per program, seeded
// DefaultSeed to DefaultSeed + 9.
constexpr std::uint32_t DefaultSeed = 20240611;
constexpr std::size_t DefaultActions = 20000;
constexpr std::size_t SessionLength = 2000;

// Holds plain pointers and owns nothing, so the quiz and layout must outlive every session built
// from them.
struct TProgram {
    const char* Name;
    const TQuiz* Quiz;
    const TFormLayout* Layout;
};

// Every key the window's rules know, with the modifiers the storm tries.
enum class TStormKey {
    Tab,
    ShiftTab,
    Left,
    Right,
    Up,
    Down,
    Escape,
    ShiftEscape,
    CtrlEscape,
    AltEscape,
    Return,
    KeypadEnter,
    Space
};

// Return and keypad Enter share VK_RETURN and differ only in Extended, which becomes bit 24 of the
// message's lParam. Weight is a share of the total rather than a percentage.
struct TKeyStroke {
    TStormKey Key;
    const char* Name;
    WPARAM VirtualKey;
    int Modifier;  // 0, VK_SHIFT, VK_CONTROL or VK_MENU
    bool Extended;
    int Weight;
};

// The weights add up to 95, so Tab comes up in 18 of 95 key actions. RandomAction sums them
// itself, so rows can be added or reweighted freely, but a new order or weight changes what a
// given seed plays.
constexpr TKeyStroke KeyStrokes[] = {
    {TStormKey::Tab, "Tab", VK_TAB, 0, false, 18},
    {TStormKey::ShiftTab, "Shift+Tab", VK_TAB, VK_SHIFT, false, 12},
    {TStormKey::Left, "Left", VK_LEFT, 0, true, 8},
    {TStormKey::Right, "Right", VK_RIGHT, 0, true, 8},
    {TStormKey::Up, "Up", VK_UP, 0, true, 7},
    {TStormKey::Down, "Down", VK_DOWN, 0, true, 7},
    {TStormKey::Escape, "Esc", VK_ESCAPE, 0, false, 6},
    {TStormKey::ShiftEscape, "Shift+Esc", VK_ESCAPE, VK_SHIFT, false, 3},
    {TStormKey::CtrlEscape, "Ctrl+Esc", VK_ESCAPE, VK_CONTROL, false, 3},
    {TStormKey::AltEscape, "Alt+Esc", VK_ESCAPE, VK_MENU, false, 3},
    {TStormKey::Return, "Return", VK_RETURN, 0, false, 8},
    {TStormKey::KeypadEnter, "keypad Enter", VK_RETURN, 0, true, 2},
    {TStormKey::Space, "Space", VK_SPACE, 0, false, 10},
};

// Holds a client point or a table index and no window handle, so that a recorded list can be
// played again on a newly created window.
struct TAction {
    enum class Kind { Click, Key } What = Kind::Click;
    POINT Point{};  // Click: in the window's client area
    std::size_t Stroke = 0;  // Key: index into KeyStrokes
};

std::string Describe(const TAction& action)
{
    if (action.What == TAction::Kind::Key)
        return std::string("key ") + KeyStrokes[action.Stroke].Name;
    return "click (" + std::to_string(action.Point.x) + "," + std::to_string(action.Point.y) + ")";
}

// Actions and Steps grow together, one entry per action played, and play stops at the first
// failure, so a failing action is the last entry and FailedAt is its zero-based index. A failure
// found before the first action leaves both lists empty and FailedAt at 0.
struct TVerdict {
    bool Failed = false;
    std::size_t FailedAt = 0;
    std::string Mismatch;
    std::vector<TAction> Actions;
    std::vector<std::string> Steps;
    QuizWindowModel::Reached Reached;
};

RECT InClient(HWND control, HWND form)
{
    RECT rect{};
    GetWindowRect(control, &rect);
    // A null source window means screen coordinates, which is what GetWindowRect returns. The
    // count of 2 converts both corners of the rectangle.
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Every message waiting, delivered as the program's own loop does.
void Pump(TForm1& form)
{
    MSG message;
    // The cap lets the call return even if handling messages keeps producing new ones. WM_QUIT is
    // taken off the queue and dropped, so the messages behind it are still delivered.
    for (int i = 0; i < 10000 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
        if (message.message != WM_QUIT)
            DeliverMessage(form, message);
    }
}

// Posted key messages do not change the thread's key state, so a handler that asks GetKeyState for
// Shift, Ctrl or Alt sees only what is written here. Both the general key and its left-hand key
// are set, 0x80 being the "down" bit. The table is read first so that the other keys keep their
// state.
void HoldModifier(int key, bool down)
{
    BYTE state[256];
    GetKeyboardState(state);
    const int sides[][2] = {{VK_SHIFT, VK_LSHIFT}, {VK_CONTROL, VK_LCONTROL}, {VK_MENU, VK_LMENU}};
    for (const auto& side : sides) {
        if (side[0] == key) {
            state[side[0]] = down ? 0x80 : 0;
            state[side[1]] = down ? 0x80 : 0;
        }
    }
    SetKeyboardState(state);
}

class TSession {
public:
    // Window and model start from the same quiz, so they can be compared before any action.
    explicit TSession(const TProgram& program) : form_(*program.Quiz, *program.Layout), model_(*program.Quiz)
    {
        ShowWindow(form_.Handle(), SW_SHOWNORMAL);
        SetForegroundWindow(form_.Handle());
        // Activation and focus may arrive some time after the show call, and keys go to whichever
        // control has focus. The wait lasts at most about 10 seconds (1000 rounds of 10 ms). If it
        // runs out, construction still finishes, and the check Play makes before the first action
        // reports the missing focus or activation.
        for (int i = 0; i < 1000 && (GetActiveWindow() != form_.Handle() || !GetFocus()); ++i) {
            Pump(form_);
            Sleep(10);
        }
        Pump(form_);
    }

    ~TSession()
    {
        // Keys held by the last action must not reach the next window.
        HoldModifier(VK_SHIFT, false);
        HoldModifier(VK_CONTROL, false);
        HoldModifier(VK_MENU, false);
    }

    const TForm1& Form() const { return form_; }
    const QuizWindowModel& Model() const { return model_; }

    // Click only posts its messages and moves the model on, so the window catches up in this Pump.
    // Key has already pumped by itself. Mismatch may be called only after this returns, when
    // window and model have both taken the action. The result names the control the action was
    // sent to.
    std::string Perform(const TAction& action)
    {
        std::string reached = action.What == TAction::Kind::Click ? Click(action.Point) : Key(action.Stroke);
        Pump(form_);
        return reached;
    }

    // Gives the first difference found between window and model, or nullopt when they agree.
    std::optional<std::string> Mismatch() const;

private:
    std::string Name(HWND control) const;
    HWND Expected(const QuizWindowModel::Focus& focus) const;
    std::string Click(POINT point);
    std::string Key(std::size_t stroke);

    TForm1 form_;
    QuizWindowModel model_;
};

// Used only for messages to the reader. Groups count from 1, as in the form's member names, while
// options count from 0, as in the model. A null handle, such as GetFocus returning none, reads as
// "nothing".
std::string TSession::Name(HWND control) const
{
    if (!control)
        return "nothing";
    const auto& groups = form_.RadioGroups();
    for (std::size_t q = 0; q < groups.size(); ++q) {
        if (const int option = groups[q]->IndexOf(control); option >= 0)
            return "RadioGroup" + std::to_string(q + 1) + " option " + std::to_string(option);
        if (control == groups[q]->Frame())
            return "RadioGroup" + std::to_string(q + 1) + " frame";
    }
    const std::pair<HWND, const char*> named[] = {
        {form_.Handle(), "the window"},     {form_.Label1->Handle(), "Label1"},   {form_.Label11->Handle(), "Label11"},
        {form_.Panel1->Handle(), "Panel1"}, {form_.BitBtn1->Handle(), "BitBtn1"}, {form_.Button1->Handle(), "Button1"}};
    for (const auto& [handle, name] : named) {
        if (handle == control)
            return name;
    }
    return "another window";
}

// Turns the model's idea of focus into the real handle, so that Mismatch can compare it directly
// with GetFocus.
HWND TSession::Expected(const QuizWindowModel::Focus& focus) const
{
    switch (focus.Where) {
    case QuizWindowModel::Focus::Kind::Option:
        return form_.RadioGroups()[static_cast<std::size_t>(focus.Block)]->Option(focus.Option);
    case QuizWindowModel::Focus::Kind::Tally: return form_.Label11->Handle();
    case QuizWindowModel::Focus::Kind::ResetButton: return form_.BitBtn1->Handle();
    case QuizWindowModel::Focus::Kind::FinishButton: return form_.Button1->Handle();
    }
    return nullptr;
}

std::string TSession::Click(POINT point)
{
    // The control the system would give the click to: one that says it is
    // transparent to the mouse (a group box, a static that does not notify)
    // leaves it to the window beneath, here the form itself.
    HWND form = form_.Handle();
    // Gives the form itself when the point is on no visible child, and null when it lies outside
    // the client area. The test below turns null into the form too.
    HWND target = ChildWindowFromPointEx(form, point, CWP_SKIPINVISIBLE);
    POINT screen = point;
    // WM_NCHITTEST takes screen coordinates, while the button messages take coordinates relative
    // to the window that receives them, so the point is converted twice.
    ClientToScreen(form, &screen);
    if (!target
        || (target != form && SendMessageW(target, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)) == HTTRANSPARENT))
        target = form;
    POINT local = screen;
    ScreenToClient(target, &local);
    const LPARAM at = MAKELPARAM(local.x, local.y);
    // Both messages wait in the queue until Perform pumps. The button-up carries no MK_LBUTTON
    // because the button is no longer held by then.
    PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(target, WM_LBUTTONUP, 0, at);

    // The model is told which control was hit, not what the window did with the click, so a click
    // the window loses or mishandles shows up as a mismatch. A click on a frame, the panel, a
    // heading or the bare form leaves the model as it was.
    const auto& groups = form_.RadioGroups();
    for (std::size_t q = 0; q < groups.size(); ++q) {
        if (const int option = groups[q]->IndexOf(target); option >= 0)
            model_.ClickOption(static_cast<int>(q), option);
    }
    if (target == form_.Label11->Handle())
        model_.ClickTally();
    else if (target == form_.BitBtn1->Handle())
        model_.ClickResetButton();
    else if (target == form_.Button1->Handle())
        model_.ClickFinishButton();
    return Name(target);
}

std::string TSession::Key(std::size_t stroke)
{
    const TKeyStroke& key = KeyStrokes[stroke];
    // Read once, before anything is posted: the key may move the focus, yet its key-up goes to the
    // same control and the step is reported under the control that had focus when the key went
    // down.
    HWND target = GetFocus() ? GetFocus() : form_.Handle();
    const bool alt = key.Modifier == VK_MENU;
    const UINT scan = MapVirtualKeyW(static_cast<UINT>(key.VirtualKey), MAPVK_VK_TO_VSC);
    // Laid out as Windows does: repeat count 1 in the low word, scan code from bit 16, extended
    // key in bit 24, Alt held in bit 29. Tab, with scan code 0x0F, gives 0x000F0001, and Left,
    // extended with 0x4B, gives 0x014B0001. The key-up below adds bits 30 and 31 for "was down"
    // and "being released", making Tab's 0xC00F0001.
    const LPARAM flags = 1 | (static_cast<LPARAM>(scan) << 16) | (key.Extended ? 1 << 24 : 0) | (alt ? 1 << 29 : 0);
    if (key.Modifier)
        HoldModifier(key.Modifier, true);
    PostMessageW(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key.VirtualKey, flags);
    // Handlers read the key state while a message is being delivered, so both pumps must run
    // before the modifier is released. Releasing it earlier would turn Shift+Tab into a plain Tab.
    Pump(form_);
    PostMessageW(target, alt ? WM_SYSKEYUP : WM_KEYUP, key.VirtualKey,
                 flags | (1 << 30) | static_cast<LPARAM>(1u << 31));
    Pump(form_);
    if (key.Modifier)
        HoldModifier(key.Modifier, false);

    using Arrow = QuizWindowModel::ArrowKey;
    switch (key.Key) {
    case TStormKey::Tab: model_.Tab(true); break;
    case TStormKey::ShiftTab: model_.Tab(false); break;
    case TStormKey::Left: model_.Arrow(Arrow::Left); break;
    case TStormKey::Right: model_.Arrow(Arrow::Right); break;
    case TStormKey::Up: model_.Arrow(Arrow::Up); break;
    case TStormKey::Down: model_.Arrow(Arrow::Down); break;
    case TStormKey::Escape: model_.Escape(); break;
    case TStormKey::Return:
    case TStormKey::KeypadEnter: model_.Enter(); break;
    case TStormKey::Space: model_.Space(); break;
    // Escape with a modifier must change nothing: the model stays still, and any reaction of the
    // window is then a mismatch.
    case TStormKey::ShiftEscape:
    case TStormKey::CtrlEscape:
    case TStormKey::AltEscape: break;
    }
    return Name(target);
}

// Compares in a fixed order and returns at the first difference, so one fault that shows in
// several places is reported by the earliest of them. Nothing is changed in window or model.
std::optional<std::string> TSession::Mismatch() const
{
    const auto& groups = form_.RadioGroups();
    for (int q = 0; q < model_.BlockCount(); ++q) {
        const TRadioGroup& group = *groups[static_cast<std::size_t>(q)];
        const std::string name = "RadioGroup" + std::to_string(q + 1);
        const int expected = model_.Selection(q);
        for (int i = 0; i < group.OptionCount(); ++i) {
            // Asks the buttons themselves, one by one. With an expected selection of 2, option 2
            // must be checked and the others unchecked, so a second checked button is caught as
            // well as a missing one.
            const bool checked = SendMessageW(group.Option(i), BM_GETCHECK, 0, 0) == BST_CHECKED;
            if (checked != (i == expected))
                return name + " option " + std::to_string(i) + (checked ? " checked" : " unchecked")
                    + ", expected selection " + std::to_string(expected);
        }
        // The group's own answer is compared apart from the buttons, since the two could disagree.
        if (group.ItemIndex() != expected)
            return name + ": ItemIndex " + std::to_string(group.ItemIndex()) + ", expected " + std::to_string(expected);
        const auto colour = model_.Colour(q);
        // An unpainted block has no fill at all, which nullopt stands for; it is not the same as a
        // fill in the background colour.
        const std::optional<TColor> fill = colour == QuizWindowModel::BlockColour::Unpainted ? std::nullopt
            : colour == QuizWindowModel::BlockColour::Green                                  ? std::optional(clGreen)
                                                                                             : std::optional(clRed);
        if (group.Color != fill)
            return name + ": fill " + (group.Color ? std::to_string(group.Color->Rgb) : "none") + ", expected "
                + (fill ? std::to_string(fill->Rgb) : "none");
    }
    if (const std::string tally = Narrow(WindowText(form_.Label11->Handle())); tally != model_.TallyCaption())
        return "Label11 reads \"" + tally + "\", expected \"" + model_.TallyCaption() + "\"";
    if (const std::string grade = Narrow(WindowText(form_.Panel1->Handle())); grade != model_.PanelCaption())
        return "Panel1 reads \"" + grade + "\", expected \"" + model_.PanelCaption() + "\"";
    if (form_.Panel1->FontColor.Rgb != model_.PanelFontColour())
        return "Panel1 font colour " + std::to_string(form_.Panel1->FontColor.Rgb) + ", expected "
            + std::to_string(model_.PanelFontColour());
    const HWND expectedFocus = Expected(model_.FocusedControl());
    if (GetFocus() != expectedFocus)
        return "focus on " + Name(GetFocus()) + ", expected " + Name(expectedFocus);
    if (GetActiveWindow() != form_.Handle())
        return "the window is no longer active";
    return std::nullopt;
}

// Both ends are included. The distribution requires low <= high, so an empty range yields low
// instead of breaking that rule.
int Uniform(std::mt19937& random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, std::max(low, high))(random);
}

POINT PointIn(RECT area, std::mt19937& random)
{
    // A RECT's right and bottom edges lie just outside it: left 10 and right 20 give 10 to 19. The
    // braces also fix the order of the two draws, x before y, which a seed needs to repeat the
    // same points.
    return {Uniform(random, area.left, area.right - 1), Uniform(random, area.top, area.bottom - 1)};
}

// Draws from the generator and reads positions from the live form, but changes nothing in it. The
// same seed on the same layout therefore gives the same actions.
TAction RandomAction(const TForm1& form, std::mt19937& random)
{
    TAction action;
    // Rolls 45 to 99 make a key, so about 55 actions in 100 are keys and the rest are clicks.
    if (Uniform(random, 0, 99) >= 45) {
        int total = 0;
        for (const TKeyStroke& key : KeyStrokes)
            total += key.Weight;
        int roll = Uniform(random, 0, total - 1);
        action.What = TAction::Kind::Key;
        // Walks the table, taking off weights until the roll falls inside one. A roll of 35 loses
        // 18 for Tab and 12 for Shift+Tab, and the 5 left is below 8, so Left is chosen. The roll
        // starts below the total, so the walk ends inside the table.
        while (roll >= KeyStrokes[action.Stroke].Weight)
            roll -= KeyStrokes[action.Stroke++].Weight;
        return action;
    }
    HWND window = form.Handle();
    const auto& groups = form.RadioGroups();
    const TRadioGroup& group =
        *groups[static_cast<std::size_t>(Uniform(random, 0, static_cast<int>(groups.size()) - 1))];
    const int roll = Uniform(random, 0, 99);
    RECT client{};
    GetClientRect(window, &client);
    // Out of 100 clicks about 40 aim at an option, 8 at a frame, 10 at the tally, 6 at the panel,
    // 10 at each button and 16 anywhere in the client area. This only picks a point; Click works
    // out again which control lies there.
    if (roll < 40)
        action.Point = PointIn(InClient(group.Option(Uniform(random, 0, group.OptionCount() - 1)), window), random);
    else if (roll < 48)
        action.Point = PointIn(InClient(group.Frame(), window), random);  // mostly outside its options
    else if (roll < 58)
        action.Point = PointIn(InClient(form.Label11->Handle(), window), random);
    else if (roll < 64)
        action.Point = PointIn(InClient(form.Panel1->Handle(), window), random);
    else if (roll < 74)
        action.Point = PointIn(InClient(form.BitBtn1->Handle(), window), random);
    else if (roll < 84)
        action.Point = PointIn(InClient(form.Button1->Handle(), window), random);
    else
        action.Point = PointIn(client, random);
    return action;
}

// The action is stored before the check, so a failing one is part of the list that Replay and
// ShrinkActions receive.
void Record(TVerdict& verdict, TSession& session, const TAction& action)
{
    const std::string reached = session.Perform(action);
    verdict.Actions.push_back(action);
    verdict.Steps.push_back(Describe(action) + " -> " + reached);
    if (const auto mismatch = session.Mismatch()) {
        verdict.Failed = true;
        verdict.FailedAt = verdict.Actions.size() - 1;
        verdict.Mismatch = *mismatch;
    }
}

// Plays the given list when there is one, otherwise count random actions from seed. Every call
// opens its own window and closes it on return, so no state passes between runs. A mismatch before
// the first action keeps the loop from starting.
TVerdict Play(const TProgram& program, const std::vector<TAction>* actions, std::uint32_t seed, std::size_t count)
{
    TSession session(program);
    TVerdict verdict;
    if (const auto mismatch = session.Mismatch()) {
        verdict.Failed = true;
        verdict.Mismatch = "before any action: " + *mismatch;
    }
    std::mt19937 random(seed);
    for (std::size_t i = 0; i < (actions ? actions->size() : count) && !verdict.Failed; ++i)
        Record(verdict, session, actions ? (*actions)[i] : RandomAction(session.Form(), random));
    verdict.Reached = session.Model().Counts();
    return verdict;
}

TVerdict Replay(const TProgram& program, const std::vector<TAction>& actions) { return Play(program, &actions, 0, 0); }

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback)
{
    const char* text = std::getenv(name);
    char* end = nullptr;
    // Base 0 also accepts 0x10 as 16 and 010 as 8. The whole text must be a number: an empty value
    // or "12x" gives the fallback.
    const unsigned long long value = text ? std::strtoull(text, &end, 0) : 0;
    return text && *text && end && !*end ? value : fallback;
}

void PrintSteps(const std::vector<std::string>& steps)
{
    for (std::size_t i = 0; i < steps.size(); ++i)
        std::printf("  %zu. %s\n", i + 1, steps[i].c_str());
}

// Runs sessions until total actions are played or one fails, and returns false on failure. With a
// total of 0 no window opens and the result is true.
bool Storm(const TProgram& program, std::uint32_t firstSeed, std::size_t total)
{
    const auto start = std::chrono::steady_clock::now();
    QuizWindowModel::Reached reached;
    for (std::size_t done = 0, session = 0; done < total; done += SessionLength, ++session) {
        const auto seed = static_cast<std::uint32_t>(firstSeed + session);
        // The last session takes what is left: 5000 actions make sessions of 2000, 2000 and 1000.
        const TVerdict verdict = Play(program, nullptr, seed, std::min(SessionLength, total - done));
        if (verdict.Failed) {
            // The printed pair replays the failing session alone, since its seed becomes the
            // first. A shorter last session is covered too, because a longer run from the same
            // seed begins with the same actions.
            std::printf("%s: after action %zu of the session that QUIZ_STORM_SEED=%u QUIZ_STORM_ACTIONS=%zu "
                        "replays: %s\n",
                        program.Name, verdict.FailedAt + 1, seed, SessionLength, verdict.Mismatch.c_str());
            // Shrinking judges shorter lists by playing them, which works only if the failure
            // repeats. One that does not is reported with its full list of steps instead.
            if (!Replay(program, verdict.Actions).Failed) {
                std::printf("Playing the same actions on a new window does not fail again; they were:\n");
                PrintSteps(verdict.Steps);
                return false;
            }
            // Each candidate list is played on a new window, with 120 seconds given as the limit
            // for the search.
            const TVerdict shortest = ShrinkActions(
                [&](const std::vector<TAction>& actions) { return Replay(program, actions); }, verdict,
                std::chrono::seconds(120));
            std::printf("Shortest action list found (%zu actions), ending in: %s\n", shortest.Actions.size(),
                        shortest.Mismatch.c_str());
            PrintSteps(shortest.Steps);
            return false;
        }
        // Summed for the closing line, which shows whether the random actions really reached
        // selections, tallies, ends of test and resets.
        reached.SelectionChanges += verdict.Reached.SelectionChanges;
        reached.TallyShown += verdict.Reached.TallyShown;
        reached.Finishes += verdict.Reached.Finishes;
        reached.Resets += verdict.Reached.Resets;
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now()
                                                                               - start);
    std::printf("%s: %zu actions from seed %u on, %lld ms; reached %lld changes of selection, %lld tallies, "
                "%lld ends of test, %lld resets\n",
                program.Name, total, firstSeed, static_cast<long long>(elapsed.count()), reached.SelectionChanges,
                reached.TallyShown, reached.Finishes, reached.Resets);
    return true;
}

}  // namespace

// Exits with 0 when all chosen programs pass, 1 when one fails and 2 for an unknown program name,
// which is refused before any window opens.
int main(int argc, char** argv)
{
    const TProgram programs[] = {{"Test1", &Test1Quiz, &Test1Layout}, {"Test2", &Test2Quiz, &Test2Layout}};
    const std::string_view only = argc > 1 ? argv[1] : "";
    if (!only.empty() && only != programs[0].Name && only != programs[1].Name) {
        std::printf("usage: win32_storm [Test1|Test2]\n");
        return 2;
    }
    StartApplication();
    const auto seed = static_cast<std::uint32_t>(FromEnvironment("QUIZ_STORM_SEED", DefaultSeed));
    const auto total = static_cast<std::size_t>(FromEnvironment("QUIZ_STORM_ACTIONS", DefaultActions));
    bool passed = true;
    for (const TProgram& program : programs) {
        // Storm stands before passed in the condition, so Test2 still runs after Test1 has failed.
        if (only.empty() || only == program.Name)
            passed = Storm(program, seed, total) && passed;
    }
    std::fflush(stdout);
    return passed ? 0 : 1;
}
