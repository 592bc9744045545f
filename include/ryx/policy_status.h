/// \file
/// RYXPolicyStatus: which kinds of policy a report includes, as any set of eight policy
/// statuses or all of them at once ("All Policies").
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ryx/control.h"
#include "ryx/core_export.h"
#include "ryx/property_table.h"

namespace ryx {

/// The policy status control: the kinds of policy a report includes.
class RYX_CORE_EXPORT RYXPolicyStatus : public Control {
  public:
    /// Initialize: builds the children through the container `site`.
    explicit RYXPolicyStatus(Container& site);
    ~RYXPolicyStatus() override;
    std::string_view typeName() const override { return "RYXPolicyStatus"; }
    /// The letter the frame caption marks ("&Types Of Policies To Include": Alt+T puts the
    /// focus in the list).
    std::string accessKeys() const override;

    /// The criterion: "+" for every status, else the codes of the selected rows, as
    /// ["I","F"] (CrystalStyle True) or I,F (False).
    std::string ReturnedText();
    /// The criterion as a list, read as ReturnedText reads it but without keeping the text for
    /// the form file: {"+"} for every status, else the codes of the selected rows in list order.
    std::vector<std::string> criterionCodes() const;

    /// A status as the list shows it and the criterion names it.
    struct Status {
        std::string_view text;  ///< "In - Force"
        std::string_view code;  ///< "I"
    };
    /// The statuses ReturnedText names, in list order; none when it is "+" (every status).
    std::vector<Status> pickedStatuses() const;
    /// Every status the list shows, in list order.
    static std::span<const Status> statuses();
    /// Picks exactly the statuses of these codes, as a clerk clicking their rows would leave
    /// the list; none checks "All Policies" (every status). A code no status has is an
    /// InvalidValueError naming it, and changes nothing.
    void setPickedStatuses(std::span<const std::string> codes);

    /// The frame and check box background.
    ///@{
    void setBackColor(Color c);
    ///@}
    /// The list background.
    ///@{
    Color ForeColor() const;
    void setForeColor(Color c);
    ///@}
    /// The syntax of ReturnedText: the formula one (["I","F"]) when true, the plain one (I,F)
    /// when false.
    ///@{
    using Control::CrystalStyle;
    using Control::setCrystalStyle;
    ///@}
    /// Stretch: the list fills the control's height, "All Policies" staying at the bottom, so
    /// that the control grows with a window; the design size is the least it takes. Saved;
    /// False by default, when the list keeps its design height.
    ///@{
    bool Stretch() const;
    void setStretch(bool v);
    ///@}
    /// The least height the control takes: its design height.
    static Twips minimumHeight();

    /// "+" for all statuses, else one letter per selected status of rows 0 to 6 (ILRFSMD).
    Variant DefaultSetting() const;
    /// "+" or any seven characters check "All Policies"; otherwise each of the letters
    /// I, L, R, F, S, M, D selects its row (case-sensitive), and row 0 becomes current.
    /// A text over 255 characters is an OverflowError, before anything is selected.
    void setDefaultSetting(const Variant& v);

    /// The design properties: name, saved key, announced name, kind and default of each, in
    /// the order a form loads them. Saving and loading follow this table.
    static const std::vector<PropertyInfo>& designProperties();

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;
    void Resize() override;
    void AccessKeyPress(int16_t& KeyAscii) override;
    void SurfaceEvent(Notify what, EventArgs& args) override;

  private:
    struct Properties;  // the rows of designProperties() with their save and load steps
    void applyEnabled(bool v) override;
    RYX_CORE_NO_EXPORT void onList(Notify what, EventArgs& args);
    RYX_CORE_NO_EXPORT void onCheck(Notify what, EventArgs& args);
    RYX_CORE_NO_EXPORT void listClicked();
    RYX_CORE_NO_EXPORT void checkClicked();

    struct Private;  // the control's state, behind the header
    std::unique_ptr<Private> d_;
};

}  // namespace ryx
