#pragma once

/// The toolkit's controls by name, for headers that need no more.
namespace toolkit {

class Alert;
class Button;
class ButtonGroup;
class Callout;
class Check;
class Control;
class Header;
class ImageLoader;
class Label;
class LayoutGroup;
class List;
class PickerList;
class ProgressBar;
class ScrollContainer;
class SimpleScrollBar;
class Skin;
class Slider;
class TextEditor;
class TextInput;
class TextItemRenderer;
class TextRenderer;
class ToggleButton;

} // namespace toolkit
