/*
 * Hosts controls and plain widgets in one tab order and routes focus, key and mouse input to them
 * as a user's actions would. Sites hold the hosted controls and their child widgets, plain_ owns
 * stand-alone text boxes and buttons, and order_ lists both in the order they were added; tabStops
 * expands that list into the focus cycle. Each public user action opens an ActionScope on the
 * router, works through moveFocus, deliverKey or mouse, and then calls deliverInjected, so that
 * keys injected by handlers arrive before the action ends. The Input adapter lets the router read
 * the focus, the clipboard and the Insert state through the form.
 */
#include "ryx/headless/form.h"

#include <algorithm>
#include <ctime>
#include <exception>

#include "control_types.h"
#include "ryx/common/utf8.h"
#include "ryx/control.h"
#include "ryx/errors.h"
#include "ryx/records/missing_record_source.h"

namespace ryx::headless {
namespace {

WidgetDesign plainDesign(WidgetKind kind, const std::string& name) {
    return {.kind = kind, .name = name, .backColor = 0x00FFFFFF, .tabIndex = 0, .inFrame = false};
}

}  // namespace

// What the input router asks of the form: the focus, the clipboard, the Insert toggle, and
// the delivery of an injected key as if the user pressed it.
class Form::Input : public common::InputHost {
  public:
    explicit Input(Form& form) : form_(form) {}
    bool inputReaches(const common::InputTarget& t) const override {
        return form_.inputReaches(static_cast<const Node&>(t));
    }
    bool hasFocus(const common::InputTarget& t) const override {
        return form_.focused_ == &static_cast<const Node&>(t);
    }
    bool overwriting() const override { return form_.insertOn_; }
    // The clipboard is copied into a new shared string, and keep holds that copy alive for the
    // returned keys, which are built over it. A handler that changes clipboard_ meanwhile leaves
    // the pasted keys as they were.
    common::PastedKeys clipboardKeys(std::shared_ptr<const void>& keep) const override {
        auto text = std::make_shared<const std::string>(form_.clipboard_);
        keep = text;
        return common::PastedKeys(*text);
    }
    void setClipboardText(const std::string& text) override { form_.clipboard_ = text; }
    // No menu exists here, so each request reports that none was shown.
    bool showEditMenu(common::InputTarget&) override { return false; }
    void deliverInjected(const common::KeyStroke& k) override { form_.deliverKey(k); }

  private:
    Form& form_;
};

// A user action that a handler's exception ends drops the keys injected during it.
using ActionScope = common::InputRouter::Action;

// The router is built over the Input adapter, so input_ must be declared before router_ for this
// initialisation order to hold.
Form::Form()
    : input_(std::make_unique<Input>(*this)),
      router_(std::make_unique<common::InputRouter>(*input_)) {}
Form::~Form() = default;

// Names are unique among sites. A name that is not UTF-8 is refused first, and a duplicate throws
// IndexError before anything is added.
Site& Form::newSite(std::string name, Twips width, Twips height) {
    requireUtf8(name, "the control name \"" + name + "\"");
    if (findSite(name)) throw IndexError("the form already holds a control named " + name);
    sites_.push_back(std::make_unique<Site>(*this, std::move(name), width, height));
    Site& s = *sites_.back();
    // If indexing the new site fails, dropLastSite undoes the partial registration so that sites_,
    // siteByName_ and order_ still agree.
    try {
        siteByName_.emplace(s.name(), &s);
        order_.push_back({&s, nullptr});
    } catch (...) {
        dropLastSite();
        throw;
    }
    return s;
}

// Undoes newSite for the most recent site only. Each step first checks that the entry belongs to
// that site, so it also works after a registration that stopped partway.
void Form::dropLastSite() {
    Site* s = sites_.back().get();
    if (!order_.empty() && order_.back().site == s) order_.pop_back();
    if (auto at = siteByName_.find(s->name()); at != siteByName_.end() && at->second == s)
        siteByName_.erase(at);
    sites_.pop_back();
}

// An unknown type returns null without adding a site. A failure while creating or attaching the
// control removes the site that was just added.
HostedControl* Form::create(std::string_view type, std::string name, Twips width, Twips height) {
    if (!isControlType(type)) return nullptr;
    Site& s = newSite(std::move(name), width, height);
    try {
        s.attach(createControl(type, s));
    } catch (...) {
        dropLastSite();
        throw;
    }
    return &s.control();
}

// Plain widgets have no site (null) and are not entered in siteByName_, so findSite and site()
// never find them and their names are not checked for duplicates. They join the end of the tab
// order.
HTextBox& Form::addTextBox(std::string name) {
    auto box = std::make_unique<HTextBox>(nullptr, plainDesign(WidgetKind::TextBox, name));
    HTextBox& ref = *box;
    plain_.push_back(std::move(box));
    order_.push_back({nullptr, &ref});
    return ref;
}

HCommandButton& Form::addButton(std::string name) {
    auto button =
        std::make_unique<HCommandButton>(nullptr, plainDesign(WidgetKind::CommandButton, name));
    HCommandButton& ref = *button;
    plain_.push_back(std::move(button));
    order_.push_back({nullptr, &ref});
    return ref;
}

Site* Form::findSite(std::string_view name) const {
    const auto at = siteByName_.find(name);
    return at == siteByName_.end() ? nullptr : at->second;
}

Site& Form::site(std::string_view name) const {
    if (Site* s = findSite(name)) return *s;
    throw IndexError("the form holds no control named " + std::string(name));
}

// A linear search by identity over all sites; throws when the control is on none of them.
Site& Form::siteOf(const HostedControl& control) const {
    for (const auto& s : sites_)
        if (&s->control() == &control) return *s;
    throw IndexError("the control is not on this form");
}

// A fixed date, when set, takes precedence over the system clock. Otherwise the local date is
// read, converting tm's years since 1900 and 0-based month, so tm_mon 0 becomes month 1.
CivilDate Form::today() const {
    if (fixedToday_) return *fixedToday_;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

common::TypeAhead::Clock::time_point Form::now() const {
    return fixedNow_ ? *fixedNow_ : common::TypeAhead::Clock::now();
}

// Without a factory, each control gets a MissingRecordSource built from its design.
std::unique_ptr<RecordSource> Form::makeRecordSource(const DataSourceDesign& d) const {
    if (recordSources_) return recordSources_(d);
    return std::make_unique<records::MissingRecordSource>(d);
}

// ---- focus -------------------------------------------------------------------------------

bool Form::inputReaches(const Node& n) const {
    // A widget on a site defers to the site, which also checks the surface and the frame. A plain
    // widget only has to be enabled and visible.
    if (n.site()) return n.site()->inputReaches(n);
    return n.isEnabled() && n.isVisible();
}

bool Form::canTakeFocus(const Node& n) const {
    // Whether a site's surface can take the focus depends only on the surface being enabled, not
    // on takesFocus or tabIndex.
    if (n.site() && &n == &n.site()->surface()) return n.site()->surfaceEnabled();
    return n.takesFocus() && n.tabIndex() >= 0 && inputReaches(n);
}

// Each plain widget is one stop, in the order it was added. A site adds its focusable children
// with non-negative tabIndex, stably sorted so that equal indices keep child order. The surface is
// never a stop. Enabled and visible states are not checked here; moveFocusBy tests canTakeFocus
// for each candidate.
std::vector<Node*> Form::tabStops() const {
    std::vector<Node*> stops;
    for (const Entry& e : order_) {
        if (e.plain) {
            stops.push_back(e.plain);
            continue;
        }
        std::vector<Node*> mine;
        for (const auto& n : e.site->children())
            if (n->takesFocus() && n->tabIndex() >= 0) mine.push_back(n.get());
        std::stable_sort(mine.begin(), mine.end(),
                         [](Node* a, Node* b) { return a->tabIndex() < b->tabIndex(); });
        stops.insert(stops.end(), mine.begin(), mine.end());
    }
    return stops;
}

// focused_ is set before LostFocus so that handlers already see the new target. The old control
// gets ExitFocus only when the focus leaves its site. After each handler focused_ is checked
// again, and the move stops if a handler sent the focus elsewhere, so no notice goes to a target
// that no longer holds the focus.
void Form::moveFocus(Node* target, bool enterControl) {
    Node* old = focused_;
    if (old == target) return;
    Site* oldSite = old ? old->site() : nullptr;
    Site* newSite = target ? target->site() : nullptr;
    focused_ = target;
    if (old) old->notify(Notify::LostFocus);
    if (oldSite && oldSite != newSite) oldSite->control().ExitFocus();
    if (focused_ != target) return;  // a focus-loss handler moved the focus on
    bool toSurface = newSite && target == &newSite->surface();
    // A newly entered control gets GotFocus here only on a keyboard move into one of its children.
    // Focus moving to the surface reaches the control through the surface's own GotFocus handler
    // instead.
    if (enterControl && newSite && newSite != oldSite && !toSurface) {
        newSite->control().GotFocus();
        if (focused_ != target) return;  // the control passed the focus to another child
    }
    // A text field that the keyboard brings the focus to (Tab, Shift+Tab, or a control passing
    // on the focus it received that way) selects its text, so typing replaces it.
    if (target && moveStep_ != 0 && target->isTextField()) target->selectAll();
    if (target) target->notify(Notify::GotFocus);
}

// Focus set by the program throws WidgetError when the node cannot take it, and passes false so
// that the control is not entered.
void Form::setFocus(Node& target) {
    ActionScope scope(*router_);
    if (!canTakeFocus(target))
        throw WidgetError(target.displayName() +
                          " cannot take the focus: it is hidden or disabled");
    moveFocus(&target, false);
}

// A disabled surface is ignored here rather than raising an error.
void Form::focusControl(Site& s) {
    ActionScope scope(*router_);
    if (!s.surfaceEnabled()) return;
    moveFocus(&s.surface(), false);
    deliverInjected();
}

// moveStep_ gives moveFocus the direction of the current keyboard move. Restore puts back the
// outer value on every exit, exceptions included, so a move started from a handler does not leave
// its step behind.
void Form::moveFocusBy(int step) {
    const int outer = moveStep_;
    moveStep_ = step;
    struct Restore {
        int& step;
        int value;
        ~Restore() { step = value; }
    } restore{moveStep_, outer};
    std::vector<Node*> stops = tabStops();
    if (stops.empty()) return;
    const auto count = static_cast<long>(stops.size());
    long at = -1;
    if (focused_) {
        auto it = std::find(stops.begin(), stops.end(), focused_);
        if (it != stops.end()) {
            at = it - stops.begin();
        } else if (Site* s = focused_->site()) {
            // The surface holds the focus: the control's own stops are passed over.
            long first = count, last = -1;
            for (long i = 0; i < count; ++i) {
                if (stops[static_cast<size_t>(i)]->site() == s) {
                    first = std::min(first, i);
                    last = std::max(last, i);
                }
            }
            // Forward moves start after the control's last stop and backward moves before its
            // first, so the move leaves the control. Example: stops [A, s1, s2, B] with s's
            // surface focused and step 1 give last = 2, so the first candidate is B.
            if (last >= 0) at = step > 0 ? last : first;
        }
    }
    // With no known position the search starts just outside the list, so step 1 reaches index 0
    // and step -1 reaches count - 1.
    if (at < 0) at = step > 0 ? -1 : count;
    for (long tries = 0; tries < count; ++tries) {
        // The double modulo keeps the index in range for negative steps: at 0, step -1 and count 4
        // give ((-1 % 4) + 4) % 4 = 3.
        at = ((at + step) % count + count) % count;
        Node* candidate = stops[static_cast<size_t>(at)];
        // Coming back round to the focused node ends the search with no notification, and at most
        // count candidates are tried.
        if (candidate == focused_) return;
        if (canTakeFocus(*candidate)) {
            moveFocus(candidate, true);
            return;
        }
    }
}

void Form::tab() {
    ActionScope scope(*router_);
    moveFocusBy(1);
    deliverInjected();
}

void Form::shiftTab() {
    ActionScope scope(*router_);
    moveFocusBy(-1);
    deliverInjected();
}

// ---- keys --------------------------------------------------------------------------------

void Form::injectKeys(std::string_view keys) {
    router_->inject(keys);
}

// Only Insert has a state; every other key reports 0.
int16_t Form::keyState(int16_t virtualKey) const {
    if (virtualKey == vk::Insert) return insertOn_ ? 1 : 0;
    return 0;
}

// Maps lower-case code points to upper case by arithmetic. ASCII and Latin-1 letters sit 32 above
// their capitals, and the division sign 0xF7 is left out. 0xFF maps to 0x178. Greek leaves out
// final sigma 0x3C2. Cyrillic 0x430 to 0x44F shifts by 32, and 0x450 to 0x45F shifts by 80, so
// 0x450 becomes 0x400. Any other value comes back unchanged.
int16_t Form::upperCase(int16_t keyChar) const {
    const auto c = static_cast<uint16_t>(keyChar);
    auto up = [](int v) { return static_cast<int16_t>(v); };
    if (c >= 'a' && c <= 'z') return up(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return up(c - 32);  // Latin-1 letters
    if (c == 0xFF) return up(0x178);
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return up(c - 32);  // Greek
    if (c >= 0x430 && c <= 0x44F) return up(c - 32);                // Cyrillic
    if (c >= 0x450 && c <= 0x45F) return up(c - 80);
    return keyChar;
}

// Tab without Alt or Ctrl moves the focus and never reaches a widget. With no reachable focus,
// only Alt combinations still act, as access keys. Otherwise the focused node gets KeyDown, then
// an access-key route (Alt) or KeyPress for a character, then KeyUp. All three go to the target
// captured before KeyDown, even when a handler moves the focus.
void Form::deliverKey(const common::KeyStroke& k) {
    const bool alt = (k.shift & shift::Alt) != 0;
    if (k.keyCode == vk::Tab && !alt && !(k.shift & shift::Ctrl)) {
        moveFocusBy((k.shift & shift::Shift) ? -1 : 1);
        return;
    }
    Node* target = focused_;
    if (!target || !inputReaches(*target)) {
        if (alt) routeAccessKey(k.keyCode);
        return;
    }
    router_->keyDown(*target, k.keyCode, k.shift);
    if (alt)
        routeAccessKey(k.keyCode);
    else if (k.keyChar != 0)
        router_->keyPress(*target, k.keyChar);
    router_->keyUp(*target, k.keyCode, k.shift);
}

// Only A to Z count. The first site, in the order added, whose accessKeys contain the letter in
// either case and whose surface is enabled gets AccessKeyPress with the lower-case letter: keyCode
// 'C' matches 'C' or 'c' and passes 'c'.
void Form::routeAccessKey(int16_t keyCode) {
    if (keyCode < 'A' || keyCode > 'Z') return;
    const char upper = static_cast<char>(keyCode);
    const char lower = static_cast<char>(keyCode + 32);
    for (const auto& s : sites_) {
        const std::string keys = s->control().accessKeys();
        if (keys.find(upper) == std::string_view::npos &&
            keys.find(lower) == std::string_view::npos)
            continue;
        if (!s->surfaceEnabled()) continue;
        int16_t ch = lower;
        s->control().AccessKeyPress(ch);
        return;
    }
}

void Form::deliverInjected() {
    router_->deliverInjected();
}

// Works out the character a key would type. Return, Back, Escape, Space and the digits type their
// own code. Letters type lower case unless Shift is held. Ctrl with a letter and no Alt gives its
// control code, so Ctrl+C gives 3. Other Alt or Ctrl keys carry no character.
void Form::press(int16_t keyCode, int16_t shift) {
    ActionScope scope(*router_);
    common::KeyStroke k;
    k.keyCode = keyCode;
    k.shift = shift;
    if (!(shift & (shift::Alt | shift::Ctrl))) {
        if (keyCode == vk::Return || keyCode == vk::Back || keyCode == vk::Escape ||
            keyCode == vk::Space)
            k.keyChar = keyCode;
        else if (keyCode >= '0' && keyCode <= '9')
            k.keyChar = keyCode;
        else if (keyCode >= 'A' && keyCode <= 'Z')
            k.keyChar = static_cast<int16_t>((shift & shift::Shift) ? keyCode : keyCode + 32);
    } else if ((shift & shift::Ctrl) && !(shift & shift::Alt) && keyCode >= 'A' && keyCode <= 'Z') {
        k.keyChar = static_cast<int16_t>(keyCode - 'A' + 1);
    }
    deliverKey(k);
    deliverInjected();
}

// Each decoded character becomes one keystroke. Keys injected by its handlers are delivered before
// the next character, keeping their place relative to the typed text.
void Form::type(std::string_view text) {
    ActionScope scope(*router_);
    for (char32_t c : common::decodeUtf8(text)) {
        deliverKey(common::strokeForChar(c));
        deliverInjected();
    }
}

void Form::keys(std::string_view notation) {
    ActionScope scope(*router_);
    for (const common::KeyStroke& k : common::parseKeys(notation)) {
        deliverKey(k);
        deliverInjected();
    }
}

// Presses the site's access key directly, skipping the accessKeys lookup of routeAccessKey; a
// disabled surface ignores it.
void Form::accessKey(Site& s, int16_t keyChar) {
    ActionScope scope(*router_);
    if (!s.surfaceEnabled()) return;
    s.control().AccessKeyPress(keyChar);
    deliverInjected();
}

// ---- mouse -------------------------------------------------------------------------------

void Form::mouse(Node& target, Notify what, int16_t button, int16_t shift, float x, float y) {
    ActionScope scope(*router_);
    // A mouse event for a node that input cannot reach is dropped rather than reported as an
    // error.
    if (!inputReaches(target)) return;
    EventArgs args;
    args.Button = button;
    args.Shift = shift;
    args.X = x;
    args.Y = y;
    target.notify(what, args);
    deliverInjected();
}

void Form::mouseDown(Node& target, int16_t button, int16_t shift, float x, float y) {
    mouse(target, Notify::MouseDown, button, shift, x, y);
}

void Form::mouseMove(Node& target, int16_t button, int16_t shift, float x, float y) {
    mouse(target, Notify::MouseMove, button, shift, x, y);
}

void Form::mouseUp(Node& target, int16_t button, int16_t shift, float x, float y) {
    mouse(target, Notify::MouseUp, button, shift, x, y);
}

// The focus moves before MouseDown. Reachability is checked again before the default click action,
// since a MouseDown handler may disable or hide the target. Synthetic clicks use button 1 at
// position 0, 0.
void Form::click(Node& target) {
    ActionScope scope(*router_);
    if (!inputReaches(target)) return;
    if (canTakeFocus(target) && target.takesFocus()) moveFocus(&target, false);
    mouse(target, Notify::MouseDown, 1, 0, 0, 0);
    if (inputReaches(target)) target.clickDefault();
    mouse(target, Notify::MouseUp, 1, 0, 0, 0);
    deliverInjected();
}

// Unlike click, no default click action runs; DblClick is raised between the down and up events.
void Form::doubleClick(Node& target) {
    ActionScope scope(*router_);
    if (!inputReaches(target)) return;
    if (canTakeFocus(target) && target.takesFocus()) moveFocus(&target, false);
    mouse(target, Notify::MouseDown, 1, 0, 0, 0);
    if (target.isTextField()) target.selectAll();  // a double click selects the whole text
    target.notify(Notify::DblClick);
    mouse(target, Notify::MouseUp, 1, 0, 0, 0);
    deliverInjected();
}

// Unlike click, the list takes the focus whenever canTakeFocus allows, without checking
// takesFocus. The row click happens between MouseDown and MouseUp.
void Form::clickRow(HListBox& list, int32_t row) {
    ActionScope scope(*router_);
    if (!inputReaches(list)) return;
    if (canTakeFocus(list)) moveFocus(&list, false);
    mouse(list, Notify::MouseDown, 1, 0, 0, 0);
    list.clickRow(row);
    mouse(list, Notify::MouseUp, 1, 0, 0, 0);
    deliverInjected();
}

}  // namespace ryx::headless
