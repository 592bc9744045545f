// A screen without a display for a criteria set: a headless form with a control of each name
// the set gives, the set applied to it, and what a host reads from it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ryx/criteria/criteria_set.h"
#include "ryx/criteria/criterion.h"
#include "ryx/headless/form.h"

// A criteria set that cannot be read, or applied to the report: exit status 3.
class SetFault : public ryx::Error {
  public:
    using ryx::Error::Error;
};

// Agency codes of the set that the table has lost, where that stops the run: exit status 4.
class MissingAgencies : public ryx::Error {
  public:
    using ryx::Error::Error;
};

// The set of a file; a SetFault naming the file and the place when it cannot be read.
ryx::criteria::CriteriaSet readSet(const std::string& file);

class CriteriaScreen {
  public:
    // `database` names the agency table for the agency controls (any name DatabaseName takes);
    // without one, the set's agency choices are kept as they are, with no control.
    // `today` is the day presets are resolved on, the system's date when none is given. A set
    // that cannot be applied is a SetFault naming the place in the document.
    CriteriaScreen(const ryx::criteria::CriteriaSet& set, const std::string& database,
                   std::optional<ryx::CivilDate> today);

    // The controls in the set's order of names, as the set names them; an agency choice kept
    // without a control has none.
    const std::vector<ryx::criteria::NamedControl>& controls() const { return controls_; }
    // Agency codes of the set that the table no longer has, as "<control>: <code>".
    const std::vector<std::string>& missingCodes() const { return missing_; }
    // Warns of each missing code on standard error; a MissingAgencies when an agency control
    // has none of its picked codes left (it would cover every agency, or the others alone), or
    // with `strict` when any code is missing.
    void requireAgencies(bool strict) const;
    // The set as it was applied.
    const ryx::criteria::CriteriaSet& set() const { return set_; }

    // The one control of a type; a SetFault naming the type when the set has none or several.
    template <class C>
    C& only(std::string_view type) const {
        return static_cast<C&>(onlyOf(type));
    }

    // The agency criterion of a choice kept without a control: the codes as the set lists them.
    // An all-but list needs the table: a SetFault.
    ryx::criteria::AgencyCriterion agencyCriterion(const std::string& name) const;

  private:
    ryx::HostedControl& onlyOf(std::string_view type) const;

    ryx::criteria::CriteriaSet set_;
    ryx::headless::Form form_;
    std::vector<ryx::criteria::NamedControl> controls_;
    std::vector<std::string> missing_, allMissing_;
    std::map<std::string, ryx::criteria::AgencyChoice> agencyChoices_;
};

// "2002-01-15" as a day; a ryx::InvalidValueError naming the text otherwise.
ryx::CivilDate dayOf(const std::string& text);
