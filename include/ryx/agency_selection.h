/// \file
/// RYXAgencySelection: which agencies a report covers: every agency including the others
/// ("All Agencies"), every agency of the agency table ("Your Agencies"), or a pick of rows from
/// the list of agencies read from the office database.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ryx/control.h"
#include "ryx/core_export.h"
#include "ryx/count_texts.h"
#include "ryx/property_table.h"

namespace ryx {

namespace agency {
class AgencySearch;
}

/// The agency selection control: all agencies, the agencies of the table, or a pick of rows.
class RYX_CORE_EXPORT RYXAgencySelection : public Control {
  public:
    /// Initialize: builds the children and the record source through the container `site`.
    explicit RYXAgencySelection(Container& site);
    ~RYXAgencySelection() override;
    std::string_view typeName() const override { return "RYXAgencySelection"; }
    /// The letter the frame caption marks: Alt+A puts the focus in the list.
    std::string accessKeys() const override;

    /// The database file of the agency table. Setting it at run time fills the list afresh:
    /// "*   Others", then one row per agency in code order. It is not saved with the form.
    ///@{
    std::string DatabaseName() const;
    void setDatabaseName(std::string_view name);
    ///@}

    /// FillInBackground: setting DatabaseName at run time starts the fill and returns at once
    /// where the host runs fills in the background (the Qt widgets do; a headless form when told
    /// to): the rows show as they are read, with a progress line at the foot of the list
    /// ("Reading agencies… 1,234,567"), and picks, searches and keys act on the rows shown so
    /// far and are kept. A second DatabaseName cancels a fill still running. ReturnedText,
    /// DefaultSetting and every reading of the choice wait for the fill to end and answer for
    /// the whole table, and so does every pick by code (pickCodes, a paste, setDefaultSetting, a
    /// criteria set); each source bounds its reading by its own time limit. A fault ends the
    /// fill with an empty list and reaches the host where the host runs the fill (on Qt, the
    /// signal databaseError). Saved; False by default, when DatabaseName reads the whole table
    /// before it returns, as it always has.
    ///@{
    bool FillInBackground() const;
    void setFillInBackground(bool v);
    ///@}
    /// Whether a fill is running, and how many agencies it has read so far; announced as they
    /// change ("Filling"; "RowsRead" for a fill in the background).
    ///@{
    bool Filling() const;
    int64_t RowsRead() const;
    ///@}
    /// The progress line of a running fill, "Reading agencies… 1,234,567"; empty when none runs.
    std::string ProgressText() const;
    /// Waits for a running fill to end, taking its rows as they come; its fault reaches the
    /// caller as the host's executor gives it. Nothing to do when no fill runs.
    void finishFill() const;

    /// The criterion: "+" for all agencies (or for nothing picked), "-" for the agencies of the
    /// table, else the picked codes, "*" standing for the others: ["*","A1","B2"] with
    /// CrystalStyle True, *A1B2 with it False. A pick the plain syntax cannot write without
    /// naming another set (a code "+", "-" or empty picked alone) is a CriterionError; a text
    /// too long to hold in memory is an OverflowError.
    std::string ReturnedText();
    /// The criterion as a list, read as ReturnedText reads it: {"+"} for all agencies (or
    /// nothing picked), {"-"} for the agencies of the table, else the picked codes in list order,
    /// "*" standing for the others. Any pick can be listed, so this is never a CriterionError.
    std::vector<std::string> criterionCodes() const;
    /// The rows the criterion names while the user picks rows: the list's selected flags, one
    /// byte a row, row 0 being "*   Others". Empty while "All Agencies" or "Your Agencies"
    /// decides the criterion. Valid until the list or its selection changes. It never waits for
    /// a fill: during one, the rows read so far.
    std::span<const uint8_t> pickedRows() const;

    /// The choice ReturnedText writes, in no syntax: what a report's query and heading need.
    struct Choice {
        /// Which of the three choices it is.
        enum class Kind : uint8_t {
            Every,          ///< "+": every agency, the others included
            TableAgencies,  ///< "-": the agencies of the table
            Picked,         ///< the picked rows below
        };
        Kind kind = Kind::Every;  ///< the choice
        bool others = false;      ///< "*   Others", every agency not in the table, is picked
        /// The codes below are those of the agency rows NOT picked: every other agency of the
        /// table is picked. Only choiceAllBut() gives such a choice.
        bool allBut = false;
        /// The codes of the picked agency rows in list order, end to end: code i ends at ends[i].
        /// A null code is empty, as in ReturnedText.
        ///@{
        std::string codes;
        std::vector<uint32_t> ends;
        ///@}

        size_t size() const { return ends.size(); }  ///< how many codes are picked
        /// Picked code `i`, counted from 0 in list order.
        std::string_view code(size_t i) const {
            const size_t begin = i == 0 ? 0 : ends[i - 1];
            return std::string_view(codes).substr(begin, ends[i] - begin);
        }
    };
    /// Read when and as ReturnedText reads it, in either syntax; the same errors, but none for a
    /// pick the plain syntax cannot write.
    Choice choice() const;
    /// As choice(), but while more than half of the agency rows are picked, the codes are those
    /// of the rows not picked, with allBut set: "all but 3 of 1,000,000" names 3 codes.
    Choice choiceAllBut() const;

    /// "+", "-", "*" when "*   Others" is picked, else Empty. Setting "+", "-" or "*" makes
    /// that choice again, over the whole table once a running fill has ended; any other value
    /// does nothing.
    ///@{
    Variant DefaultSetting() const;
    void setDefaultSetting(const Variant& v);
    ///@}

    /// The frame and check box background.
    ///@{
    void setBackColor(Color c);
    ///@}
    /// The list background; also paints the control surface, and the button in its own colour
    /// for a plain colour or in the light 3-D system colour for a system colour.
    ///@{
    Color ForeColor() const;
    void setForeColor(Color c);
    ///@}
    /// The background of the "Deselect All" button.
    ///@{
    Color ButtonBackColor() const;
    void setButtonBackColor(Color c);
    ///@}
    /// The syntax of ReturnedText: the formula one (["*","A1"]) when true, the plain one (*A1)
    /// when false.
    ///@{
    using Control::CrystalStyle;
    using Control::setCrystalStyle;
    ///@}

    /// ShowSearch: a search box above the list ("&Search:", Alt+S or Ctrl+F) that shows only
    /// the agencies whose code or name contains what is typed, letters compared without regard
    /// to case; Esc in it clears it and Down moves into the list. With it come "Pick all shown"
    /// and "Unpick all shown" (Ctrl+A and Ctrl+Shift+A in the list), "Show picked only", a count
    /// line under the list, and Ctrl+V in the list picking the codes pasted. Rows hidden keep
    /// their picks: the criterion always covers every row picked. Saved; False by default.
    ///@{
    bool ShowSearch() const;
    void setShowSearch(bool v);
    ///@}
    /// Stretch: the list fills the control's height and width, the boxes and button staying at
    /// the bottom, so that the control grows with a window; the design size is the least it
    /// takes. Saved; False by default, when the list keeps its design height.
    ///@{
    bool Stretch() const;
    void setStretch(bool v);
    ///@}

    /// The least height the control takes: its design height, and the room the search takes
    /// with ShowSearch; with Stretch, a taller control gives its list the rest.
    Twips minimumHeight() const;

    /// The text of the search box, as if typed: the list shows the rows that contain it.
    ///@{
    std::string SearchText() const;
    void setSearchText(std::string_view text);
    ///@}
    /// "Show picked only": the list shows the rows picked when it is turned on (or the search
    /// changes), of those the search leaves; a row unpicked then stays shown until the list is
    /// narrowed again.
    ///@{
    bool ShowPickedOnly() const;
    void setShowPickedOnly(bool v);
    ///@}
    /// Picks, or unpicks, every row shown; the rows hidden and both boxes stay as they are.
    ///@{
    void pickAllShown();
    void unpickAllShown();
    ///@}
    /// Picks every agency whose code `codes` lists, separated by new lines, commas, semicolons,
    /// tabs or spaces ("*" for the others); returns the codes listed that no agency has, which
    /// UnknownCodes() keeps and the count line shows. A code listed twice counts once. A fill
    /// still running is finished first: the codes are looked up in the whole table.
    std::vector<std::string> pickCodes(std::string_view codes);
    /// The codes of the last paste that no agency of the table has; empty after a new fill or
    /// Deselect All.
    const std::vector<std::string>& UnknownCodes() const;
    /// How many agency rows are picked ("*   Others" not counted), of how many, and how many
    /// the list shows; read in constant time.
    ///@{
    int32_t PickedCount() const;
    int32_t AgencyCount() const;
    int32_t ShownCount() const;
    ///@}
    /// The count line: "12 of 4,530 picked", "· 57 shown" while the list shows fewer rows, and
    /// the codes of the last paste that were not found.
    std::string CountText() const;
    /// The words the count line is written in (English by default); a new set rewrites the
    /// line at once.
    ///@{
    const CountTexts& countTexts() const;
    void setCountTexts(CountTexts texts);
    ///@}

    /// The design properties: name, saved key, announced name, kind and default of each, in
    /// the order a form loads them. Saving and loading follow this table.
    static const std::vector<PropertyInfo>& designProperties();

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;
    void Resize() override;
    void AccessKeyPress(int16_t& KeyAscii) override;
    void SurfaceEvent(Notify what, EventArgs& args) override;
    std::vector<std::string> menuCommands(std::string_view child, int16_t index) const override;
    void runMenuCommand(std::string_view child, int16_t index, std::string_view name) override;

  private:
    struct Properties;  // the rows of designProperties() with their save and load steps
    void applyEnabled(bool v) override;
    RYX_CORE_NO_EXPORT void fillList();
    RYX_CORE_NO_EXPORT void takeFillBlock(std::unique_ptr<RecordBlock> block);
    RYX_CORE_NO_EXPORT void fillEnded();
    RYX_CORE_NO_EXPORT void fillFailed();
    RYX_CORE_NO_EXPORT void showProgress();
    RYX_CORE_NO_EXPORT bool inBackground()
        const;  // fills run in the background: asked for, and offered
    RYX_CORE_NO_EXPORT Choice::Kind boxChoice() const;
    RYX_CORE_NO_EXPORT std::string pickedCodes(const RecordSet& records,
                                               std::span<const uint8_t> picked) const;
    RYX_CORE_NO_EXPORT Choice choiceOf(std::span<const uint8_t> picked) const;
    RYX_CORE_NO_EXPORT void onCheck(int16_t index, Notify what, EventArgs& args);
    RYX_CORE_NO_EXPORT void onList(Notify what, EventArgs& args);
    RYX_CORE_NO_EXPORT void checkClicked(int16_t index);
    RYX_CORE_NO_EXPORT void listClicked();
    RYX_CORE_NO_EXPORT void deselectAll();
    RYX_CORE_NO_EXPORT void deselectShortcut(EventArgs& args);
    RYX_CORE_NO_EXPORT void focusList();
    // The search, its commands and the count line.
    RYX_CORE_NO_EXPORT void wireSearch();
    RYX_CORE_NO_EXPORT bool searchKey(EventArgs& args, bool inList = false);
    RYX_CORE_NO_EXPORT void onSearchBox(Notify what, EventArgs& args);
    RYX_CORE_NO_EXPORT void onPanel(Notify what, EventArgs& args);
    RYX_CORE_NO_EXPORT void applyFilter();
    RYX_CORE_NO_EXPORT void setShownPicked(bool v);
    RYX_CORE_NO_EXPORT void updateCount();
    RYX_CORE_NO_EXPORT void writeCountText(std::string& text) const;
    RYX_CORE_NO_EXPORT void pasteCodes();
    RYX_CORE_NO_EXPORT void focusSearch();
    // The children's places for the layout properties and the control's size.
    RYX_CORE_NO_EXPORT void layOut();
    RYX_CORE_NO_EXPORT void placeProgressLine(Twips listTop, Twips listWidth, Twips listHeight);
    RYX_CORE_NO_EXPORT Twips listHeight() const;

    struct Private;  // the control's state, behind the header
    std::unique_ptr<Private> d_;
};

}  // namespace ryx
