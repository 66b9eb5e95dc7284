// The controls of the headless view tree: buttons, boxes, labels and text
// fields, combo boxes, pop-ups and menus, matrices of cells, image views,
// steppers, tab views, text and scroll views. Test code operates them
// through the "user" calls (performClick, chooseItemAtIndex, typeText...),
// which act as a click or a keystroke would.
#ifndef PLATFORM_CONTROLS_H
#define PLATFORM_CONTROLS_H

#include <memory>
#include <string>
#include <vector>

#include "platform/text.h"
#include "platform/view.h"

namespace platform {

enum class TextAlignment { Left, Right, Center, Justified, Natural };

// Button and cell states.
constexpr int kStateOff = 0;
constexpr int kStateOn = 1;
constexpr int kStateMixed = -1;

// Colours the controls are drawn with by name.
Color named_color(const std::string &name);
Color text_color();                    // "textColor"
Color disabled_control_text_color();   // "disabledControlTextColor"

// An image: a PNG file read at once or on first use, or one of the
// system's named images.
class Image : public Object {
  public:
    Image();
    // The image in a PNG file, or nothing when the file cannot be read.
    static std::shared_ptr<Image> fromFile(const std::string &path);
    // An image that reads the file when first needed; always an object.
    static std::shared_ptr<Image> byReferencingFile(const std::string &path);
    // A system image by name ("caution"), or nothing.
    static std::shared_ptr<Image> named(const std::string &name);

    const std::string &path() const { return path_; }
    const std::string &name() const { return name_; }
    // The pixel size; 0 x 0 when the file is unreadable.
    Size size() const;
    bool isValid() const { return size().width > 0; }

  private:
    std::string path_;
    std::string name_;
    mutable bool sized_ = false;
    mutable Size size_;
};
// The caution icon of warnings.
extern const char kImageCaution[];

// A view the user operates: enabled flag, value, tag, font and alignment,
// and an action sent to a target.
class Control : public View {
  public:
    Control();

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);

    virtual std::string stringValue() const { return value_; }
    virtual void setStringValue(const std::string &value);
    double doubleValue() const;
    void setDoubleValue(double value);
    long long integerValue() const;

    long tag() const { return tag_; }
    void setTag(long tag) { tag_ = tag; }
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment) { alignment_ = alignment; }
    const Font &font() const { return font_; }
    void setFont(const Font &font) { font_ = font; }

    // The action is a method name performed on the target with the control
    // as argument; the target is held weakly.
    const std::string &action() const { return action_; }
    void setAction(const std::string &action) { action_ = action; }
    ObjectRef target() const { return target_.lock(); }
    void setTarget(const ObjectRef &target) { target_ = target; }
    // Sends an action to a target: true when the target has the method.
    virtual bool sendAction(const std::string &action, const ObjectRef &target);

    // The user operates the control: a click when enabled and visible.
    virtual void performClick();
    void mouseDown(Point windowPoint, bool rightButton) override;
    // Resizes the control to its content.
    virtual void sizeToFit();

  private:
    bool enabled_ = true;
    std::string value_;
    long tag_ = 0;
    TextAlignment alignment_ = TextAlignment::Natural;
    Font font_;
    std::string action_;
    WeakObject target_;
};

enum class ButtonType { Push, Switch, Radio };

// One cell of a matrix: a radio or check cell with title, tag and state.
class ButtonCell : public Object {
  public:
    ButtonCell();
    const std::string &title() const { return title_; }
    void setTitle(const std::string &title) { title_ = title; }
    long tag() const { return tag_; }
    void setTag(long tag) { tag_ = tag; }
    int state() const { return state_; }
    void setState(int state) { state_ = state; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    const Value &representedObject() const { return represented_; }
    void setRepresentedObject(const Value &value) { represented_ = value; }

  private:
    std::string title_;
    long tag_ = 0;
    int state_ = kStateOff;
    bool enabled_ = true;
    Value represented_;
};

class Button : public Control {
  public:
    Button();
    const std::string &title() const { return title_; }
    virtual void setTitle(const std::string &title);
    int state() const { return state_; }
    void setState(int state);
    ButtonType buttonType() const { return type_; }
    void setButtonType(ButtonType type) { type_ = type; }
    bool allowsMixedState() const { return allowsMixed_; }
    void setAllowsMixedState(bool flag) { allowsMixed_ = flag; }
    std::shared_ptr<Image> image() const { return image_; }
    void setImage(const std::shared_ptr<Image> &image) { image_ = image; }

    // A check box or radio button moves to its next state (on -> off ->
    // mixed when mixed is allowed -> on), then sends its action.
    void performClick() override;
    void sizeToFit() override;
    void draw(Canvas &canvas) const override;

  private:
    std::string title_;
    int state_ = kStateOff;
    ButtonType type_ = ButtonType::Push;
    bool allowsMixed_ = false;
    std::shared_ptr<Image> image_;
};

class Box : public View {
  public:
    Box();
    const std::string &title() const { return title_; }
    void setTitle(const std::string &title) { title_ = title; }
    void draw(Canvas &canvas) const override;

  private:
    std::string title_;
};

class ClipView;
class TextView;

// A text field or label. While edited, the window's field editor sits in a
// clip view inside the field: a click on the edited text hits the editor,
// whose superview's superview is the field.
class TextField : public Control {
  public:
    TextField();
    static std::shared_ptr<TextField> makeLabel(const std::string &text);

    bool isEditable() const { return editable_; }
    void setEditable(bool flag) { editable_ = flag; }
    bool isSelectable() const { return selectable_; }
    void setSelectable(bool flag) { selectable_ = flag; }
    bool isBezeled() const { return bezeled_; }
    void setBezeled(bool flag) { bezeled_ = flag; }
    Color textColor() const { return textColor_; }
    void setTextColor(Color color) { textColor_ = color; }
    bool drawsBackground() const { return drawsBackground_; }
    void setDrawsBackground(bool flag) { drawsBackground_ = flag; }
    const std::string &placeholder() const { return placeholder_; }
    void setPlaceholder(const std::string &text) { placeholder_ = text; }

    bool acceptsFirstResponder() const override { return editable_ || selectable_; }
    void sizeToFit() override;

    // Editing: the user puts the caret into the field, types (replacing the
    // text), and ends editing. typeText begins editing when needed; both
    // calls do nothing for a field that is not editable and enabled.
    bool beginEditing();
    bool isEditing() const { return editor_ != nullptr; }
    void typeText(const std::string &text);
    void endEditing();
    std::shared_ptr<TextView> currentEditor() const { return editor_; }

    // Sent while the user types and when editing ends; they post
    // kControlTextDidChange and kControlTextDidEndEditing. The end
    // removes the editor first.
    virtual void textDidChange();
    virtual void textDidEndEditing();

    void performClick() override;
    void draw(Canvas &canvas) const override;

  protected:
    // The text drawn (a secure field draws bullets).
    virtual std::string displayedText() const { return stringValue(); }

  private:
    bool editable_ = true;
    bool selectable_ = true;
    bool bezeled_ = true;
    bool drawsBackground_ = true;
    Color textColor_;
    std::string placeholder_;
    std::shared_ptr<ClipView> clip_;
    std::shared_ptr<TextView> editor_;
};

class SecureTextField : public TextField {
  public:
    SecureTextField();

  protected:
    std::string displayedText() const override;
};

class ComboBox;
// A combo box's list in data-source mode.
class ComboBoxDataSource {
  public:
    virtual ~ComboBoxDataSource() = default;
    virtual long numberOfItemsInComboBox(ComboBox &comboBox) = 0;
    virtual Value comboBoxObjectValueForItemAtIndex(ComboBox &comboBox, long index) = 0;
};
class ComboBoxDelegate {
  public:
    virtual ~ComboBoxDelegate() = default;
    virtual void comboBoxSelectionDidChange(ComboBox &comboBox) = 0;
};

class ComboBox : public TextField {
  public:
    ComboBox();
    bool usesDataSource() const { return usesDataSource_; }
    void setUsesDataSource(bool flag) { usesDataSource_ = flag; }
    void setDataSource(const std::shared_ptr<ComboBoxDataSource> &source) { dataSource_ = source; }
    std::shared_ptr<ComboBoxDataSource> dataSource() const { return dataSource_.lock(); }
    void setDelegate(const std::shared_ptr<ComboBoxDelegate> &delegate) { delegate_ = delegate; }
    std::shared_ptr<ComboBoxDelegate> delegate() const { return delegate_.lock(); }

    long numberOfItems();
    Value itemObjectValueAtIndex(long index);
    long indexOfSelectedItem() const { return selected_; }
    // The user picks entry i of the list: the text becomes the entry's, the
    // delegate hears of it. Out-of-range indexes change nothing.
    void selectItemAtIndex(long index);
    void textDidChange() override;

  private:
    bool usesDataSource_ = false;
    std::weak_ptr<ComboBoxDataSource> dataSource_;
    std::weak_ptr<ComboBoxDelegate> delegate_;
    long selected_ = -1;
};

// One entry of a menu.
class MenuItem : public Object {
  public:
    MenuItem();
    static std::shared_ptr<MenuItem> make(const std::string &title, const std::string &action = std::string(),
                                          const std::string &keyEquivalent = std::string());
    const std::string &title() const { return title_; }
    void setTitle(const std::string &title) { title_ = title; }
    std::shared_ptr<Image> image() const { return image_; }
    void setImage(const std::shared_ptr<Image> &image) { image_ = image; }
    bool isHidden() const { return hidden_; }
    void setHidden(bool flag) { hidden_ = flag; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool flag) { enabled_ = flag; }
    const Value &representedObject() const { return represented_; }
    void setRepresentedObject(const Value &value) { represented_ = value; }
    long tag() const { return tag_; }
    void setTag(long tag) { tag_ = tag; }
    const std::string &action() const { return action_; }
    void setAction(const std::string &action) { action_ = action; }
    ObjectRef target() const { return target_.lock(); }
    void setTarget(const ObjectRef &target) { target_ = target; }
    const std::string &keyEquivalent() const { return keyEquivalent_; }

  private:
    std::string title_;
    std::shared_ptr<Image> image_;
    bool hidden_ = false;
    bool enabled_ = true;
    Value represented_;
    long tag_ = 0;
    std::string action_;
    WeakObject target_;
    std::string keyEquivalent_;
};

class Menu : public Object {
  public:
    Menu();
    const std::vector<std::shared_ptr<MenuItem>> &itemArray() const { return items_; }
    long numberOfItems() const { return static_cast<long>(items_.size()); }
    void addItem(const std::shared_ptr<MenuItem> &item);
    void insertItem(const std::shared_ptr<MenuItem> &item, long index);
    void removeItemAtIndex(long index);
    void removeAllItems() { items_.clear(); }
    // Nothing for an index outside the menu or a title it lacks.
    std::shared_ptr<MenuItem> itemAtIndex(long index) const;
    std::shared_ptr<MenuItem> itemWithTitle(const std::string &title) const;
    long indexOfItem(const std::shared_ptr<MenuItem> &item) const;
    bool addResourceChild(const ObjectRef &child) override;

  private:
    std::vector<std::shared_ptr<MenuItem>> items_;
};

class PopUpButton : public Control {
  public:
    PopUpButton();
    std::shared_ptr<Menu> menu() const { return menu_; }
    void setMenu(const std::shared_ptr<Menu> &menu);
    std::vector<std::shared_ptr<MenuItem>> itemArray() const { return menu_->itemArray(); }
    long numberOfItems() const { return menu_->numberOfItems(); }
    void addItemWithTitle(const std::string &title);
    void removeItemAtIndex(long index);
    void removeAllItems();
    std::shared_ptr<MenuItem> itemAtIndex(long index) const { return menu_->itemAtIndex(index); }
    std::shared_ptr<MenuItem> itemWithTitle(const std::string &title) const { return menu_->itemWithTitle(title); }
    std::shared_ptr<MenuItem> lastItem() const;
    std::shared_ptr<MenuItem> selectedItem() const;
    long indexOfSelectedItem() const;
    std::string titleOfSelectedItem() const;
    void selectItemAtIndex(long index);
    void selectItem(const std::shared_ptr<MenuItem> &item);
    // The user chooses entry i: it is selected, then the entry's own action
    // is sent when it has one, else the pop-up's.
    void chooseItemAtIndex(long index);
    std::string stringValue() const override { return titleOfSelectedItem(); }
    bool addResourceChild(const ObjectRef &child) override;
    void draw(Canvas &canvas) const override;

  private:
    std::shared_ptr<Menu> menu_;
    std::weak_ptr<MenuItem> selected_;
};

// A grid of cells, filled row by row.
class Matrix : public Control {
  public:
    Matrix();
    const std::vector<std::shared_ptr<ButtonCell>> &cells() const { return cells_; }
    void addCell(const std::shared_ptr<ButtonCell> &cell);
    long numberOfColumns() const { return columns_; }
    void setNumberOfColumns(long columns) { columns_ = columns < 1 ? 1 : columns; }
    std::shared_ptr<ButtonCell> cellWithTag(long tag) const;
    // Selects the first cell with the tag; false when none has it.
    bool selectCellWithTag(long tag);
    void selectCellAtIndex(long index);
    std::shared_ptr<ButtonCell> selectedCell() const;
    // Setting the matrix's flag sets every cell's.
    void setEnabled(bool enabled) override;
    // The user clicks cell i: an enabled cell is selected, then the action
    // is sent.
    void clickCellAtIndex(long index);
    bool addResourceChild(const ObjectRef &child) override;
    void draw(Canvas &canvas) const override;

  private:
    std::vector<std::shared_ptr<ButtonCell>> cells_;
    long columns_ = 1;
};

class ImageView : public Control {
  public:
    ImageView();
    std::shared_ptr<Image> image() const { return image_; }
    void setImage(const std::shared_ptr<Image> &image);
    void draw(Canvas &canvas) const override;

  private:
    std::shared_ptr<Image> image_;
};

class Stepper : public Control {
  public:
    Stepper();
    double minValue() const { return min_; }
    void setMinValue(double v) { min_ = v; }
    double maxValue() const { return max_; }
    void setMaxValue(double v) { max_ = v; }
    double increment() const { return increment_; }
    void setIncrement(double v) { increment_ = v; }
    bool valueWraps() const { return wraps_; }
    void setValueWraps(bool flag) { wraps_ = flag; }
    // The user clicks the up or the down arrow: the value moves by the
    // increment within the limits (or wraps), then the action is sent.
    void clickUp();
    void clickDown();
    void draw(Canvas &canvas) const override;

  private:
    void step(double delta);
    double min_ = 0;
    double max_ = 59;
    double increment_ = 1;
    bool wraps_ = false;
};

class TabViewItem : public Object {
  public:
    TabViewItem();
    const std::string &identifier() const { return identifier_; }
    void setIdentifier(const std::string &id) { identifier_ = id; }
    const std::string &label() const { return label_; }
    void setLabel(const std::string &label) { label_ = label; }
    std::shared_ptr<View> view() const { return view_; }
    void setView(const std::shared_ptr<View> &view) { view_ = view; }
    bool addResourceChild(const ObjectRef &child) override;

  private:
    std::string identifier_;
    std::string label_;
    std::shared_ptr<View> view_;
};

// Shows the view of its selected item as its only sub-view.
class TabView : public View {
  public:
    TabView();
    const std::vector<std::shared_ptr<TabViewItem>> &tabViewItems() const { return items_; }
    void addTabViewItem(const std::shared_ptr<TabViewItem> &item);
    long indexOfTabViewItemWithIdentifier(const std::string &identifier) const;
    void selectTabViewItemAtIndex(long index);
    std::shared_ptr<TabViewItem> selectedTabViewItem() const { return selected_.lock(); }
    bool addResourceChild(const ObjectRef &child) override;
    void draw(Canvas &canvas) const override;

  private:
    std::vector<std::shared_ptr<TabViewItem>> items_;
    std::weak_ptr<TabViewItem> selected_;
};

class TextView : public View {
  public:
    TextView();
    const std::string &string() const { return text_; }
    void setString(const std::string &text);
    bool isEditable() const { return editable_; }
    void setEditable(bool flag) { editable_ = flag; }
    const Font &font() const { return font_; }
    void setFont(const Font &font) { font_ = font; }
    bool acceptsFirstResponder() const override { return true; }
    void draw(Canvas &canvas) const override;

  private:
    std::string text_;
    bool editable_ = true;
    Font font_;
};

// Shows a part of its document view.
class ClipView : public View {
  public:
    ClipView();
    std::shared_ptr<View> documentView() const;
    void setDocumentView(const std::shared_ptr<View> &view);
};

class ScrollView : public View {
  public:
    ScrollView();
    std::shared_ptr<ClipView> contentView() const { return clip_; }
    std::shared_ptr<View> documentView() const { return clip_->documentView(); }
    void setDocumentView(const std::shared_ptr<View> &view) { clip_->setDocumentView(view); }
    void setFrame(Rect frame) override;
    bool addResourceChild(const ObjectRef &child) override;

  private:
    std::shared_ptr<ClipView> clip_;
};

} // namespace platform

#endif // PLATFORM_CONTROLS_H
