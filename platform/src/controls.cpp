/*
 * Gives the controls their behaviour: state, sizing, clicks, text editing and the nesting of
 * menus, cells and tabs. Constructors register named attributes whose closures read and write the
 * object's own fields. A click passes through an enabled and hidden check, changes the state, and
 * then reaches the target through Control::sendAction; plain setters and select methods send no
 * action. Text editing lends a TextView to a TextField, inside a ClipView, from beginEditing until
 * textDidEndEditing copies the text back, with notifications telling observers. The
 * addResourceChild methods attach nested objects and return false for a child they cannot take.
 */
#include "platform/controls.h"

#include <cairo.h>
#include <cmath>
#include <cstdlib>
#include <sys/stat.h>

#include "platform/machine_text.h"
#include "platform/notifications.h"

namespace platform {

const char kImageCaution[] = "caution";

namespace {

// Extra room around a title, by kind of control.
constexpr double kPushPadding = 28;
// The push and check figures are the whole extra width, added once to the title rather than once
// per side.
constexpr double kCheckPadding = 22;
constexpr double kControlHeight = 18;
// Counted per side where it is doubled; a text field without a bezel adds it just once.
constexpr double kFieldPadding = 4;
// Size of the system's named images.
constexpr double kNamedImageSize = 32;

// stat follows symbolic links, so a link to a regular file passes, while a directory or a missing
// path does not.
bool regular_file(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Returns the pixel size, or an empty Size when the path is not a regular file or does not decode
// as PNG. Cairo has to read the whole image for this, which is why Image::size keeps the result.
Size png_size(const std::string &path) {
    if (!regular_file(path)) return Size{};
    cairo_surface_t *surface = cairo_image_surface_create_from_png(path.c_str());
    Size size;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS)
        size = Size{double(cairo_image_surface_get_width(surface)), double(cairo_image_surface_get_height(surface))};
    // Cairo hands back an error surface rather than null on failure, so this call is valid on both
    // paths.
    cairo_surface_destroy(surface);
    return size;
}

} // namespace

Image::Image() { declareClass("Image"); }

// Unlike byReferencingFile, this returns null when the image is not valid, so callers must check
// the result.
std::shared_ptr<Image> Image::fromFile(const std::string &path) {
    auto image = byReferencingFile(path);
    return image->isValid() ? image : nullptr;
}

// Stores the path without touching the disk; the file is first read for its dimensions when size()
// is called.
std::shared_ptr<Image> Image::byReferencingFile(const std::string &path) {
    auto image = std::make_shared<Image>();
    image->path_ = path;
    return image;
}

// Knows a single name and returns null for others. Marking the image as sized keeps size() from
// looking for a file, since a named image has no path.
std::shared_ptr<Image> Image::named(const std::string &name) {
    if (name != kImageCaution) return nullptr;
    auto image = std::make_shared<Image>();
    image->name_ = name;
    image->sized_ = true;
    image->size_ = Size{kNamedImageSize, kNamedImageSize};
    return image;
}

// The first call measures the file and later calls return the stored result. A failed measurement
// is stored too, so a file that appears afterwards does not change the size of this object.
Size Image::size() const {
    if (!sized_) {
        size_ = png_size(path_);
        sized_ = true;
    }
    return size_;
}

// The attribute closures capture this, so they are valid only while the control exists. Attributes
// that affect drawing, such as enabled and stringValue, go through the setters so that a redraw is
// requested.
Control::Control() {
    declareClass("Control");
    addAttribute(
        "enabled", [this](const Value &v) { setEnabled(v.toBool()); }, [this] { return Value(enabled_); });
    addAttribute(
        "stringValue", [this](const Value &v) { setStringValue(v.toString()); },
        [this] { return Value(stringValue()); });
    addAttribute(
        "tag", [this](const Value &v) { tag_ = static_cast<long>(v.toInteger()); },
        [this] { return Value(tag_); });
    addAttribute(
        "action", [this](const Value &v) { action_ = v.toString(); }, [this] { return Value(action_); });
    addAttribute(
        "target", [this](const Value &v) { target_ = v.toObject(); }, [this] { return Value(target()); });
    addAttribute(
        "alignment",
        [this](const Value &v) {
            const std::string a = v.toString();
            // A word outside this list, including a misspelt one, gives Natural.
            alignment_ = a == "left"      ? TextAlignment::Left
                         : a == "right"   ? TextAlignment::Right
                         : a == "center"  ? TextAlignment::Center
                         : a == "justified" ? TextAlignment::Justified
                                          : TextAlignment::Natural;
        },
        [this] { return Value(static_cast<int>(alignment_)); });
    // The font is rebuilt with its family kept, just as fontName below keeps the size, so the two
    // attributes can be set in either order.
    addAttribute(
        "fontSize", [this](const Value &v) { font_ = Font(font_.family(), v.toReal()); },
        [this] { return Value(font_.size()); });
    addAttribute(
        "fontName",
        [this](const Value &v) {
            // A name that finds no font leaves the present font in place.
            if (auto f = Font::named(v.toString(), font_.size())) font_ = *f;
        },
        [this] { return Value(font_.family()); });
    font_ = Font::system();
}

// Setting the value already held returns early and asks for no redraw.
void Control::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    setNeedsDisplay();
}

void Control::setStringValue(const std::string &value) {
    value_ = value;
    setNeedsDisplay();
}

double Control::doubleValue() const { return strtod_c(stringValue().c_str()); }

void Control::setDoubleValue(double value) { setStringValue(Value(value).toString()); }

// strtoll reads the leading number and ignores the rest: "12px" gives 12, "3.9" gives 3 and "abc"
// gives 0. A number out of range is clamped to the limits of long long.
long long Control::integerValue() const { return std::strtoll(stringValue().c_str(), nullptr, 10); }

// Returns true once the action has been performed, and false when the name is empty, the target is
// null or the target does not respond to it. The control passes itself as the argument, which
// needs it to be owned by a shared_ptr.
bool Control::sendAction(const std::string &action, const ObjectRef &target) {
    if (action.empty() || !target || !target->respondsTo(action)) return false;
    target->perform(action, Value(shared_from_this()));
    return true;
}

void Control::performClick() {
    if (!enabled_ || isHiddenOrHasHiddenAncestor()) return;
    sendAction(action_, target());
}

void Control::mouseDown(Point, bool rightButton) {
    if (!rightButton) performClick();
}

// Keeps the origin and pads both sides: text measuring 40 by 14 gives a frame of 48 by 18, because
// the height never goes below kControlHeight.
void Control::sizeToFit() {
    const Size text = measure_text(stringValue(), font_);
    setFrame(Rect(frame().minX(), frame().minY(), text.width + 2 * kFieldPadding,
                  std::max(kControlHeight, text.height)));
}

ButtonCell::ButtonCell() {
    declareClass("ButtonCell");
    addAttribute(
        "title", [this](const Value &v) { title_ = v.toString(); }, [this] { return Value(title_); });
    addAttribute(
        "tag", [this](const Value &v) { tag_ = static_cast<long>(v.toInteger()); },
        [this] { return Value(tag_); });
    addAttribute(
        "state", [this](const Value &v) { state_ = static_cast<int>(v.toInteger()); },
        [this] { return Value(state_); });
    addAttribute(
        "enabled", [this](const Value &v) { enabled_ = v.toBool(); }, [this] { return Value(enabled_); });
}

Button::Button() {
    declareClass("Button");
    addAttribute(
        "title", [this](const Value &v) { setTitle(v.toString()); }, [this] { return Value(title_); });
    addAttribute(
        "state", [this](const Value &v) { setState(static_cast<int>(v.toInteger())); },
        [this] { return Value(state_); });
    addAttribute(
        "allowsMixedState", [this](const Value &v) { allowsMixed_ = v.toBool(); },
        [this] { return Value(allowsMixed_); });
    // Reading gives "switch" for a type that was set as "checkbox", and an unknown word makes a
    // push button.
    addAttribute(
        "buttonType",
        [this](const Value &v) {
            const std::string t = v.toString();
            type_ = t == "switch" || t == "checkbox" ? ButtonType::Switch
                    : t == "radio"                    ? ButtonType::Radio
                                                      : ButtonType::Push;
        },
        [this] {
            return Value(type_ == ButtonType::Switch ? "switch" : type_ == ButtonType::Radio ? "radio" : "push");
        });
}

void Button::setTitle(const std::string &title) {
    title_ = title;
    setNeedsDisplay();
}

// Any integer is reduced to one of the three states by its sign, so 7 is stored as on. Asking for
// the mixed state also turns on allowsMixed_, which adds that state to the click cycle of a
// switch.
void Button::setState(int state) {
    if (state == kStateMixed && !allowsMixed_) allowsMixed_ = true;
    state_ = state > 0 ? kStateOn : (state < 0 ? kStateMixed : kStateOff);
    setNeedsDisplay();
}

// A switch goes from on to off and back, or from on to off to mixed to on when mixed is allowed.
// The state changes before the action is sent, so the target reads the new one. A push button
// keeps its state.
void Button::performClick() {
    if (!isEnabled() || isHiddenOrHasHiddenAncestor()) return;
    if (type_ != ButtonType::Push) {
        if (state_ == kStateOn)
            state_ = kStateOff;
        else if (state_ == kStateOff)
            state_ = allowsMixed_ && type_ == ButtonType::Switch ? kStateMixed : kStateOn;
        else
            state_ = kStateOn;
        // Overrides the cycle above: clicking a radio button that is already on leaves it on.
        if (type_ == ButtonType::Radio) state_ = kStateOn;
        setNeedsDisplay();
    }
    sendAction(action(), target());
}

void Button::sizeToFit() {
    const Size text = measure_text(title_, font());
    const double pad = type_ == ButtonType::Push ? kPushPadding : kCheckPadding;
    setFrame(Rect(frame().minX(), frame().minY(), std::ceil(text.width + pad),
                  std::max(kControlHeight, std::ceil(text.height))));
}

Box::Box() {
    declareClass("Box");
    addAttribute(
        "title", [this](const Value &v) { title_ = v.toString(); }, [this] { return Value(title_); });
}

TextField::TextField() {
    declareClass("TextField");
    textColor_ = text_color();
    addAttribute(
        "editable", [this](const Value &v) { editable_ = v.toBool(); }, [this] { return Value(editable_); });
    addAttribute(
        "selectable", [this](const Value &v) { selectable_ = v.toBool(); },
        [this] { return Value(selectable_); });
    addAttribute(
        "bezeled", [this](const Value &v) { bezeled_ = v.toBool(); }, [this] { return Value(bezeled_); });
    addAttribute(
        "drawsBackground", [this](const Value &v) { drawsBackground_ = v.toBool(); },
        [this] { return Value(drawsBackground_); });
    addAttribute(
        "textColor", [this](const Value &v) { textColor_ = v.toColor(); }, [this] { return Value(textColor_); });
    addAttribute(
        "placeholder", [this](const Value &v) { placeholder_ = v.toString(); },
        [this] { return Value(placeholder_); });
}

// With editable_ off, beginEditing refuses the label, and with bezeled_ off, sizeToFit uses the
// narrower padding.
std::shared_ptr<TextField> TextField::makeLabel(const std::string &text) {
    auto label = std::make_shared<TextField>();
    label->setStringValue(text);
    label->editable_ = false;
    label->selectable_ = false;
    label->bezeled_ = false;
    label->drawsBackground_ = false;
    return label;
}

// Text 40.2 wide gives 49 with a bezel (48.2 rounded up) and 45 without (44.2 rounded up). The
// height is at least 16.
void TextField::sizeToFit() {
    const Size text = measure_text(stringValue(), font());
    const double pad = bezeled_ ? 2 * kFieldPadding : kFieldPadding;
    setFrame(Rect(frame().minX(), frame().minY(), std::ceil(text.width + pad),
                  std::max(std::ceil(text.height), kControlHeight - 2)));
}

// Returns true if the field is being edited afterwards, including when it already was. In a window
// the editor is shared between fields; without one the field makes its own.
bool TextField::beginEditing() {
    if (editor_) return true;
    if (!editable_ || !isEnabled() || isHiddenOrHasHiddenAncestor()) return false;
    auto win = window();
    std::shared_ptr<TextView> editor = win ? win->fieldEditor() : std::make_shared<TextView>();
    if (win) {
        // Only one field edits at a time through the shared editor.
        if (auto other = editor->superview())
            if (auto otherField = std::dynamic_pointer_cast<TextField>(other->superview()))
                if (otherField.get() != this) otherField->endEditing();
    }
    clip_ = std::make_shared<ClipView>();
    // Leaves half the padding on each side: a field 100 wide gets a clip at x 2 with width 96. The
    // max keeps a very narrow field from producing a negative width.
    clip_->setFrame(Rect(kFieldPadding / 2, 0, std::max(0.0, frame().width() - kFieldPadding), frame().height()));
    editor->setString(stringValue());
    editor->setFrame(clip_->bounds());
    editor->setFont(font());
    clip_->setDocumentView(editor);
    addSubview(clip_);
    editor_ = editor;
    // textDidEndEditing compares this entry with editor_ to decide whether the focus is still its
    // own to clear.
    if (win) win->firstResponder_ = editor;
    return true;
}

// Replaces the whole text rather than inserting at a cursor, and starts editing first if needed.
// Where editing is refused, nothing changes and no notification goes out.
void TextField::typeText(const std::string &text) {
    if (!beginEditing()) return;
    editor_->setString(text);
    // Keeps the field's value in step with the editor before observers are told, so they can read
    // stringValue() at once.
    Control::setStringValue(text);
    textDidChange();
}

// Does nothing when no edit is open, so calling it twice posts one notification.
void TextField::endEditing() {
    if (!editor_) return;
    textDidEndEditing();
}

void TextField::textDidChange() {
    NotificationCenter::defaultCenter().post(kControlTextDidChange, shared_from_this());
}

// Commits the edit and detaches the editor. Called directly with no edit open, it still posts the
// notification.
void TextField::textDidEndEditing() {
    if (editor_) {
        // The text is copied before the editor is let go, since the shared editor may be filled by
        // another field next.
        const std::string text = editor_->string();
        auto win = window();
        // The focus is cleared only while it still points at this editor; if it has already moved
        // elsewhere, it stays there.
        if (win && win->firstResponder_.lock() == editor_) win->firstResponder_.reset();
        clip_->removeFromSuperview();
        clip_.reset();
        editor_.reset();
        Control::setStringValue(text);
    }
    // Posted after editor_ is reset and the value stored, so an observer finds the final text and
    // may start a new edit.
    NotificationCenter::defaultCenter().post(kControlTextDidEndEditing, shared_from_this());
}

// A click on an editable field asks for focus instead of sending the action. Without a window
// there is no responder to change, so editing starts directly.
void TextField::performClick() {
    if (editable_) {
        if (auto win = window())
            win->makeFirstResponder(shared_from_this());
        else
            beginEditing();
    }
}

SecureTextField::SecureTextField() { declareClass("SecureTextField"); }

// Gives one bullet per UTF-8 code point, not per byte: continuation bytes have the form 10xxxxxx
// and are skipped. "é" takes two bytes, C3 A9, and yields one bullet.
std::string SecureTextField::displayedText() const {
    std::string bullets;
    const std::string text = stringValue();
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) bullets += "\xE2\x80\xA2";
    return bullets;
}

ComboBox::ComboBox() {
    declareClass("ComboBox");
    addAttribute(
        "usesDataSource", [this](const Value &v) { usesDataSource_ = v.toBool(); },
        [this] { return Value(usesDataSource_); });
    // The data source and the delegate are registered without a getter, so these attributes are
    // for setting.
    addAttribute(
        "dataSource", [this](const Value &v) { dataSource_ = v.as<ComboBoxDataSource>(); }, nullptr);
    addAttribute(
        "delegate", [this](const Value &v) { delegate_ = v.as<ComboBoxDelegate>(); }, nullptr);
}

// Counts no items unless usesDataSource_ is on and a source is present. A negative answer from the
// source is raised to 0, which keeps the range checks below simple.
long ComboBox::numberOfItems() {
    auto source = dataSource();
    if (!usesDataSource_ || !source) return 0;
    return std::max(0L, source->numberOfItemsInComboBox(*this));
}

Value ComboBox::itemObjectValueAtIndex(long index) {
    auto source = dataSource();
    if (!usesDataSource_ || !source || index < 0 || index >= numberOfItems()) return Value();
    return source->comboBoxObjectValueForItemAtIndex(*this, index);
}

// An index out of range leaves the selection and text as they were. An open editor is updated as
// well; otherwise ending the edit would write its old text over the chosen item.
void ComboBox::selectItemAtIndex(long index) {
    if (index < 0 || index >= numberOfItems()) return;
    selected_ = index;
    const std::string text = itemObjectValueAtIndex(index).toString();
    if (auto editor = currentEditor()) editor->setString(text);
    Control::setStringValue(text);
    if (auto d = delegate()) d->comboBoxSelectionDidChange(*this);
}

// Changed text need not match an item, so the selection is dropped before observers hear of it.
// selectItemAtIndex sets its text without coming through here and so keeps its selection.
void ComboBox::textDidChange() {
    selected_ = -1;
    TextField::textDidChange();
}

MenuItem::MenuItem() {
    declareClass("MenuItem");
    addAttribute(
        "title", [this](const Value &v) { title_ = v.toString(); }, [this] { return Value(title_); });
    addAttribute(
        "hidden", [this](const Value &v) { hidden_ = v.toBool(); }, [this] { return Value(hidden_); });
    addAttribute(
        "enabled", [this](const Value &v) { enabled_ = v.toBool(); }, [this] { return Value(enabled_); });
    addAttribute(
        "tag", [this](const Value &v) { tag_ = static_cast<long>(v.toInteger()); },
        [this] { return Value(tag_); });
    // Holds the Value as given, with no conversion, so it can carry whatever the caller wants to
    // find again with the item.
    addAttribute(
        "representedObject", [this](const Value &v) { represented_ = v; }, [this] { return represented_; });
    addAttribute(
        "action", [this](const Value &v) { action_ = v.toString(); }, [this] { return Value(action_); });
    addAttribute(
        "target", [this](const Value &v) { target_ = v.toObject(); }, [this] { return Value(target()); });
}

std::shared_ptr<MenuItem> MenuItem::make(const std::string &title, const std::string &action,
                                         const std::string &keyEquivalent) {
    auto item = std::make_shared<MenuItem>();
    item->title_ = title;
    item->action_ = action;
    item->keyEquivalent_ = keyEquivalent;
    return item;
}

Menu::Menu() { declareClass("Menu"); }

void Menu::addItem(const std::shared_ptr<MenuItem> &item) {
    if (item) items_.push_back(item);
}

// An index equal to the number of items appends; a larger or negative one is ignored.
void Menu::insertItem(const std::shared_ptr<MenuItem> &item, long index) {
    if (!item || index < 0 || index > numberOfItems()) return;
    items_.insert(items_.begin() + index, item);
}

void Menu::removeItemAtIndex(long index) {
    if (index < 0 || index >= numberOfItems()) return;
    items_.erase(items_.begin() + index);
}

std::shared_ptr<MenuItem> Menu::itemAtIndex(long index) const {
    if (index < 0 || index >= numberOfItems()) return nullptr;
    return items_[static_cast<std::size_t>(index)];
}

// Returns the first match when several items share a title, or null when there is none.
std::shared_ptr<MenuItem> Menu::itemWithTitle(const std::string &title) const {
    for (const auto &item : items_)
        if (item->title() == title) return item;
    return nullptr;
}

// Compares pointers, not titles, so an equal-looking item that is not in this menu gives -1.
long Menu::indexOfItem(const std::shared_ptr<MenuItem> &item) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == item) return static_cast<long>(i);
    return -1;
}

bool Menu::addResourceChild(const ObjectRef &child) {
    auto item = std::dynamic_pointer_cast<MenuItem>(child);
    if (!item) return false;
    addItem(item);
    return true;
}

// menu_ is never null: it is created here and setMenu puts an empty menu in place of null. The
// other methods use it without checking.
PopUpButton::PopUpButton() : menu_(std::make_shared<Menu>()) {
    declareClass("PopUpButton");
    addMethod("menu", [this](const Value &) { return Value(menu_); });
    addMethod("selectedItem", [this](const Value &) { return Value(selectedItem()); });
}

void PopUpButton::setMenu(const std::shared_ptr<Menu> &menu) {
    menu_ = menu ? menu : std::make_shared<Menu>();
    selected_.reset();
}

// The new entry goes to the end even when it replaces one: adding A to a menu of A, B leaves B, A.
// If the old A was the chosen item, the choice falls back to the first entry, B.
void PopUpButton::addItemWithTitle(const std::string &title) {
    // Titles are unique in a pop-up: an existing entry of the title goes.
    if (auto old = menu_->itemWithTitle(title)) menu_->removeItemAtIndex(menu_->indexOfItem(old));
    menu_->addItem(MenuItem::make(title));
}

void PopUpButton::removeItemAtIndex(long index) { menu_->removeItemAtIndex(index); }

void PopUpButton::removeAllItems() {
    menu_->removeAllItems();
    selected_.reset();
}

// An empty menu gives index -1 here, which itemAtIndex answers with null.
std::shared_ptr<MenuItem> PopUpButton::lastItem() const { return menu_->itemAtIndex(menu_->numberOfItems() - 1); }

// The choice is held weakly and checked against the menu on each call, so removing the chosen item
// needs no cleanup elsewhere. Null comes back only when the menu has no first entry.
std::shared_ptr<MenuItem> PopUpButton::selectedItem() const {
    auto item = selected_.lock();
    if (item && menu_->indexOfItem(item) >= 0) return item;
    // Without a choice the first entry shows.
    return menu_->itemAtIndex(0);
}

long PopUpButton::indexOfSelectedItem() const {
    auto item = selectedItem();
    return item ? menu_->indexOfItem(item) : -1;
}

std::string PopUpButton::titleOfSelectedItem() const {
    auto item = selectedItem();
    return item ? item->title() : std::string();
}

// -1 clears the choice, after which the first entry counts as selected. Other indexes out of range
// keep the current choice.
void PopUpButton::selectItemAtIndex(long index) {
    auto item = menu_->itemAtIndex(index);
    if (index == -1) {
        selected_.reset();
        return;
    }
    if (item) selected_ = item;
    setNeedsDisplay();
}

// An item that is not in the menu has index -1, so passing one clears the choice.
void PopUpButton::selectItem(const std::shared_ptr<MenuItem> &item) { selectItemAtIndex(menu_->indexOfItem(item)); }

// Acts as the user's pick: disabled and hidden entries are refused, and an action follows the
// selection.
void PopUpButton::chooseItemAtIndex(long index) {
    if (!isEnabled() || isHiddenOrHasHiddenAncestor()) return;
    auto item = menu_->itemAtIndex(index);
    if (!item || !item->isEnabled() || item->isHidden()) return;
    selectItemAtIndex(index);
    // An item's own action takes precedence. If its target does not respond, the control's action
    // is not tried instead.
    if (!item->action().empty())
        sendAction(item->action(), item->target());
    else
        sendAction(action(), target());
}

bool PopUpButton::addResourceChild(const ObjectRef &child) { return menu_->addResourceChild(child); }

Matrix::Matrix() {
    declareClass("Matrix");
    addAttribute(
        "numberOfColumns", [this](const Value &v) { setNumberOfColumns(static_cast<long>(v.toInteger())); },
        [this] { return Value(columns_); });
    addMethod("cells", [this](const Value &) {
        ValueList list;
        for (const auto &c : cells_) list.emplace_back(c);
        return Value(list);
    });
}

void Matrix::addCell(const std::shared_ptr<ButtonCell> &cell) {
    if (cell) cells_.push_back(cell);
}

std::shared_ptr<ButtonCell> Matrix::cellWithTag(long tag) const {
    for (const auto &c : cells_)
        if (c->tag() == tag) return c;
    return nullptr;
}

// Returns false and leaves the cells alone when no cell has the tag. Comparing pointers turns on
// just the first match, even if other cells carry the same tag.
bool Matrix::selectCellWithTag(long tag) {
    auto cell = cellWithTag(tag);
    if (!cell) return false;
    for (const auto &c : cells_) c->setState(c == cell ? kStateOn : kStateOff);
    setNeedsDisplay();
    return true;
}

void Matrix::selectCellAtIndex(long index) {
    if (index < 0 || index >= static_cast<long>(cells_.size())) return;
    for (std::size_t i = 0; i < cells_.size(); ++i)
        cells_[i]->setState(static_cast<long>(i) == index ? kStateOn : kStateOff);
    setNeedsDisplay();
}

// The selection lives in the cells' states, not in an index, so this also sees a state set on a
// cell directly.
std::shared_ptr<ButtonCell> Matrix::selectedCell() const {
    for (const auto &c : cells_)
        if (c->state() == kStateOn) return c;
    return nullptr;
}

// The cells follow even when the matrix already had this value, so a cell switched separately is
// brought back into line. A cell added later keeps its own setting until the next call.
void Matrix::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    for (const auto &c : cells_) c->setEnabled(enabled);
}

void Matrix::clickCellAtIndex(long index) {
    if (!isEnabled() || isHiddenOrHasHiddenAncestor()) return;
    if (index < 0 || index >= static_cast<long>(cells_.size()) || !cells_[index]->isEnabled()) return;
    selectCellAtIndex(index);
    sendAction(action(), target());
}

bool Matrix::addResourceChild(const ObjectRef &child) {
    auto cell = std::dynamic_pointer_cast<ButtonCell>(child);
    if (!cell) return false;
    addCell(cell);
    return true;
}

ImageView::ImageView() { declareClass("ImageView"); }

void ImageView::setImage(const std::shared_ptr<Image> &image) {
    image_ = image;
    setNeedsDisplay();
}

Stepper::Stepper() {
    declareClass("Stepper");
    addAttribute(
        "minValue", [this](const Value &v) { min_ = v.toReal(); }, [this] { return Value(min_); });
    addAttribute(
        "maxValue", [this](const Value &v) { max_ = v.toReal(); }, [this] { return Value(max_); });
    addAttribute(
        "increment", [this](const Value &v) { increment_ = v.toReal(); }, [this] { return Value(increment_); });
    addAttribute(
        "valueWraps", [this](const Value &v) { wraps_ = v.toBool(); }, [this] { return Value(wraps_); });
}

// A step past a limit stops there, or jumps to the opposite limit when wrapping; the excess is not
// carried over. With limits 0 and 10, stepping from 9 by 3 gives 12, which becomes 10, or 0 with
// wrapping. Landing exactly on a limit does not wrap. The action is sent even if the value ends up
// unchanged.
void Stepper::step(double delta) {
    if (!isEnabled() || isHiddenOrHasHiddenAncestor()) return;
    double v = doubleValue() + delta;
    if (v > max_) v = wraps_ ? min_ : max_;
    if (v < min_) v = wraps_ ? max_ : min_;
    setDoubleValue(v);
    sendAction(action(), target());
}

void Stepper::clickUp() { step(increment_); }
void Stepper::clickDown() { step(-increment_); }

TabViewItem::TabViewItem() {
    declareClass("TabViewItem");
    addAttribute(
        "identifier", [this](const Value &v) { identifier_ = v.toString(); },
        [this] { return Value(identifier_); });
    addAttribute(
        "label", [this](const Value &v) { label_ = v.toString(); }, [this] { return Value(label_); });
}

// An item takes one view; a second one is refused rather than replacing the first.
bool TabViewItem::addResourceChild(const ObjectRef &child) {
    auto view = std::dynamic_pointer_cast<View>(child);
    if (!view || view_) return false;
    view_ = view;
    return true;
}

TabView::TabView() { declareClass("TabView"); }

void TabView::addTabViewItem(const std::shared_ptr<TabViewItem> &item) {
    if (!item) return;
    items_.push_back(item);
    // The first item added becomes the selected one, so the tab view has a page without an
    // explicit selection.
    if (items_.size() == 1) selectTabViewItemAtIndex(0);
}

long TabView::indexOfTabViewItemWithIdentifier(const std::string &identifier) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->identifier() == identifier) return static_cast<long>(i);
    return -1;
}

// Makes the chosen page the only subview, while the items keep hold of the other pages. The item's
// view is read at this moment, so a view attached to the item later does not appear until the next
// selection. An item without a view leaves the tab view empty.
void TabView::selectTabViewItemAtIndex(long index) {
    if (index < 0 || index >= static_cast<long>(items_.size())) return;
    selected_ = items_[index];
    std::vector<std::shared_ptr<View>> shown;
    if (auto view = items_[index]->view()) shown.push_back(view);
    setSubviews(shown);
}

bool TabView::addResourceChild(const ObjectRef &child) {
    auto item = std::dynamic_pointer_cast<TabViewItem>(child);
    if (!item) return false;
    addTabViewItem(item);
    return true;
}

TextView::TextView() {
    declareClass("TextView");
    addAttribute(
        "string", [this](const Value &v) { setString(v.toString()); }, [this] { return Value(text_); });
    addAttribute(
        "editable", [this](const Value &v) { editable_ = v.toBool(); }, [this] { return Value(editable_); });
    font_ = Font::system();
}

// Posts no change notification; TextField does that itself when text is typed.
void TextView::setString(const std::string &text) {
    text_ = text;
    setNeedsDisplay();
}

ClipView::ClipView() { declareClass("ClipView"); }

std::shared_ptr<View> ClipView::documentView() const {
    return subviews().empty() ? nullptr : subviews().front();
}

// The document view is by rule the first and only subview, so setting one drops the previous one
// and null empties the clip.
void ClipView::setDocumentView(const std::shared_ptr<View> &view) {
    std::vector<std::shared_ptr<View>> only;
    if (view) only.push_back(view);
    setSubviews(only);
}

ScrollView::ScrollView() : clip_(std::make_shared<ClipView>()) { declareClass("ScrollView"); }

// The scroll view's own frame is set first because the clip takes its size from the resulting
// bounds.
void ScrollView::setFrame(Rect frame) {
    View::setFrame(frame);
    clip_->setFrame(bounds());
    // The clip view is linked lazily: a constructor cannot hand out itself.
    if (clip_->superview() == nullptr && !weak_from_this().expired()) addSubview(clip_);
}

bool ScrollView::addResourceChild(const ObjectRef &child) {
    auto view = std::dynamic_pointer_cast<View>(child);
    if (!view) return false;
    // Covers a scroll view whose clip has not yet been linked by setFrame; without this the
    // document would sit in a clip outside the view tree.
    if (clip_->superview() == nullptr) addSubview(clip_);
    setDocumentView(view);
    return true;
}

} // namespace platform
