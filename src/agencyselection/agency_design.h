/// \file
/// The form design of the agency selection control: its children as the control creates them,
/// and the agency table as it reads it.
#pragma once

#include <string_view>

#include "ryx/control.h"

namespace ryx::agency {

// Row 0 of the list stands for every agency that is not in the table, code "*".
inline constexpr std::string_view kOthersRow = "*   Others";
// The agency table as the control reads it; "*" is reserved for the row above.
inline constexpr DataSourceDesign kAgencySource{
    .name = "DatAgMast",
    .connect = ";pwd=KLMOTulip",
    .recordSource = "select AgencyCd,Name from AgMast Where AgencyCd<>'*' order by AgencyCd"};

inline constexpr Twips kMinWidth = 2820;
inline constexpr Color kButtonColor = 0x0080C0FF;
inline constexpr int16_t kAllAgencies = 0;
inline constexpr int16_t kYourAgencies = 1;

// The form design of the children.
inline constexpr WidgetDesign kFrame{.kind = WidgetKind::Frame,
                                     .name = "fraAgencySelection",
                                     .left = 0,
                                     .top = 0,
                                     .width = 2730,
                                     .height = 1740,
                                     .caption = "&Agency Selection",
                                     .backColor = kFrameBackColor,
                                     .foreColor = kTitleColor,
                                     .font = kBoldFont,
                                     .tabIndex = 8,
                                     .inFrame = false};
inline constexpr WidgetDesign kList{.kind = WidgetKind::ListBox,
                                    .name = "LstAgMast",
                                    .left = 180,
                                    .top = 270,
                                    .width = 2355,
                                    .height = 735,
                                    .backColor = 0x00E4FEFD,
                                    .foreColor = kBlack,
                                    .tabIndex = 1};
inline constexpr WidgetDesign kYourAgenciesBox{.kind = WidgetKind::CheckBox,
                                               .name = "chkAgmast",
                                               .index = kYourAgencies,
                                               .left = 180,
                                               .top = 1110,
                                               .width = 1335,
                                               .height = 195,
                                               .caption = "Your Agencies",
                                               .backColor = kFrameBackColor,
                                               .tabIndex = 5};
inline constexpr WidgetDesign kAllAgenciesBox{.kind = WidgetKind::CheckBox,
                                              .name = "chkAgmast",
                                              .index = kAllAgencies,
                                              .left = 180,
                                              .top = 1380,
                                              .width = 1185,
                                              .height = 240,
                                              .caption = "All Agencies",
                                              .backColor = kFrameBackColor,
                                              .tabIndex = 6};
inline constexpr WidgetDesign kButton{.kind = WidgetKind::CommandButton,
                                      .name = "cmdDeselect",
                                      .left = 1560,
                                      .top = 1365,
                                      .width = 1035,
                                      .height = 255,
                                      .caption = "Deselect All",
                                      .backColor = kButtonColor,
                                      .tabIndex = 7};

// The search and its commands, shown with ShowSearch: the label and box above the list, and
// under it the count line, the two commands and the toggle.
inline constexpr WidgetDesign kSearchLabel{.kind = WidgetKind::Label,
                                           .name = "lblSearch",
                                           .left = 180,
                                           .top = 300,
                                           .width = 615,
                                           .height = 225,
                                           .caption = "&Search:",
                                           .backColor = kFrameBackColor};
inline constexpr WidgetDesign kSearchBox{.kind = WidgetKind::TextBox,
                                         .name = "txtSearch",
                                         .left = 810,
                                         .top = 255,
                                         .width = 1725,
                                         .height = 285,
                                         .backColor = 0x00E4FEFD,
                                         .tabIndex = 0,
                                         .toolTip =
                                             "Shows the agencies whose code or name "
                                             "holds what is typed (Ctrl+F)"};
// Three lines high: the count, and the codes of a paste that were not found.
inline constexpr WidgetDesign kCountLine{.kind = WidgetKind::Label,
                                         .name = "lblCount",
                                         .left = 180,
                                         .width = 2355,
                                         .height = 645,
                                         .backColor = kFrameBackColor};
inline constexpr WidgetDesign kPickShownButton{.kind = WidgetKind::CommandButton,
                                               .name = "cmdPickShown",
                                               .left = 180,
                                               .width = 1050,
                                               .height = 285,
                                               .caption = "Pick all shown",
                                               .backColor = kButtonColor,
                                               .tabIndex = 2,
                                               .toolTip = "Picks every agency shown (Ctrl+A)"};
inline constexpr WidgetDesign kUnpickShownButton{
    .kind = WidgetKind::CommandButton,
    .name = "cmdUnpickShown",
    .left = 1290,
    .width = 1245,
    .height = 285,
    .caption = "Unpick all shown",
    .backColor = kButtonColor,
    .tabIndex = 3,
    .toolTip = "Unpicks every agency shown (Ctrl+Shift+A)"};
inline constexpr WidgetDesign kPickedOnlyBox{.kind = WidgetKind::CheckBox,
                                             .name = "chkPickedOnly",
                                             .left = 180,
                                             .width = 2355,
                                             .height = 240,
                                             .caption = "Show picked only",
                                             .backColor = kFrameBackColor,
                                             .tabIndex = 4};

// The progress line of a fill in the background, over the foot of the list while it runs.
inline constexpr WidgetDesign kProgressLine{.kind = WidgetKind::Label,
                                            .name = "lblProgress",
                                            .left = 195,
                                            .width = 2325,
                                            .height = 240,
                                            .backColor = 0x00E4FEFD};

// Where the design's rows stand, for the layout: the list's run-time height, and the room the
// search row and the panel under the list take.
inline constexpr Twips kListTop = 270;
inline constexpr Twips kListHeight = 900;
inline constexpr Twips kFrameHeight = 1740;
inline constexpr Twips kSearchRow = 330;
inline constexpr Twips kPanel = 1320;

}  // namespace ryx::agency
