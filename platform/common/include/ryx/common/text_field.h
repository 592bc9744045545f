/// \file
/// A single-line text field over one of the editing engines (LineEdit for a text box,
/// MaskedText for a masked edit), whatever the toolkit: the keys go to the engine, a change by
/// input is reported as Change (once, when typed text is all in), and the text, caret and
/// selection the control reads and sets are the engine's. A toolkit that draws shows the
/// engine's state again in showEngine() after each change.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ryx::common {

/// The text-field behaviour on `Base`: a toolkit's widget class that derives from ChildNode and
/// from the widget interface (ryx::TextBox or ryx::MaskedEdit), whose text, caret and selection
/// this implements.
template <class Base, class Engine>
class TextFieldOf : public Base {
  public:
    using Base::Base;

    /// The text, caret and selection, as the engine keeps them.
    ///@{
    std::string text() const override { return engine_.text(); }
    /// Sets the text and shows it.
    void setText(std::string_view text) override {
        engine_.setText(text);
        showEngine();
    }
    /// Where the caret is.
    int32_t selStart() const override { return engine_.selStart(); }
    /// Moves the caret.
    void setSelStart(int32_t v) override {
        engine_.setSelStart(v);
        showEngine();
    }
    /// How many characters are selected.
    int32_t selLength() const override { return engine_.selLength(); }
    /// Selects that many characters from the caret.
    void setSelLength(int32_t v) override {
        engine_.setSelLength(v);
        showEngine();
    }
    ///@}

    /// A text field always takes the focus.
    bool takesFocus() const override { return true; }
    /// The engine's reaction to a key and to a character.
    ///@{
    void keyDownDefault(int16_t keyCode, int16_t shift) override {
        edited(engine_.keyDown(keyCode, shift));
    }
    /// The engine's reaction to a character.
    void keyCharDefault(int16_t keyChar) override { edited(engine_.keyChar(keyChar)); }
    ///@}
    /// It is a text field.
    bool isTextField() const override { return true; }
    /// Selects the whole text.
    void selectAll() override {
        engine_.selectAll();
        showEngine();
    }
    /// The text selected.
    std::string selectedText() const override { return engine_.selectedText(); }
    /// Whether a character typed now would be taken.
    bool takesCharacter(bool overwriting) const override {
        return engine_.takesCharacter(overwriting);
    }

  protected:
    /// Shows the engine's text, caret and selection; nothing for a toolkit that does not draw.
    virtual void showEngine() {}
    /// Shows the engine once held typing is all in.
    void showHeldOutcome() override { showEngine(); }

    Engine engine_;  ///< the editing engine: text, caret, selection

  private:
    void edited(bool changed) {
        showEngine();
        if (changed) this->textChanged();
    }
};

}  // namespace ryx::common
