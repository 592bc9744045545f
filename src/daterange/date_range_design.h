/// \file
/// The form design of the date range control: its children, its size, its default texts and
/// the footer each date style shows.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ryx/date_range.h"

namespace ryx::daterange {

// The control has one size; the frame, 15 twips wider and higher, is clipped by it.
inline constexpr Twips kWidth = 2430;
// Resize and the final load step both force these dimensions on the site.
inline constexpr Twips kHeight = 1305;

// Same text as kFooters[0], the style-0 message.
inline constexpr std::string_view kDefaultFootNote = "Enter Valid Dates";
// Unlike the frame design's caption, this default has no "&" before its first letter.
inline constexpr std::string_view kDefaultCaption = "Date Range";

// What the footer tells the user under each date style.
inline constexpr std::array<std::string_view, 4> kFooters{
    "Enter Valid Dates",
    "Enter dates in same month",
    "Enter dates in same year",
    "Enter dates in a Financial Year",
};

// An empty date box: prompts in every editable position of "##/##/####".
inline constexpr std::string_view kEmptyBox = "__/__/____";

// The form design of the children.
inline constexpr WidgetDesign kFrame{.kind = WidgetKind::Frame,
                                     .name = "fraDateRange",
                                     .left = 0,
                                     .top = 0,
                                     .width = 2445,
                                     .height = 1290,
                                     .caption = "&Date Range",
                                     .backColor = kFrameBackColor,
                                     .foreColor = kTitleColor,
                                     .font = kBoldFont,
                                     .tabIndex = 0,
                                     .inFrame = false};
// Start box: element 0 of the MskDate array, first in tab order after the frame. Both boxes share
// kDateMask, and their tops match the calendar images at 255 and 630.
inline constexpr WidgetDesign kStartBox{.kind = WidgetKind::MaskedEdit,
                                        .name = "MskDate",
                                        .index = 0,
                                        .left = 585,
                                        .top = 255,
                                        .width = 1335,
                                        .height = 330,
                                        .backColor = kEntryBackColor,
                                        .foreColor = kBlack,
                                        .font = kFixedFont,
                                        .tabIndex = 1,
                                        .mask = kDateMask};
// End box: element 1 of MskDate. It sits 15 twips further left and is 15 twips wider than the
// start box, so both end at 1920.
inline constexpr WidgetDesign kEndBox{.kind = WidgetKind::MaskedEdit,
                                      .name = "MskDate",
                                      .index = 1,
                                      .left = 570,
                                      .top = 630,
                                      .width = 1350,
                                      .height = 330,
                                      .backColor = kEntryBackColor,
                                      .foreColor = kBlack,
                                      .font = kFixedFont,
                                      .tabIndex = 5,
                                      .mask = kDateMask};
// Start calendar image, index 0, to the right of the start box at the same top. setShowCalendar
// shows or hides it together with the end image.
inline constexpr WidgetDesign kStartImage{.kind = WidgetKind::Image,
                                          .name = "ImgCalendar",
                                          .index = 0,
                                          .left = 1950,
                                          .top = 255,
                                          .width = 315,
                                          .height = 315,
                                          .picture = "calendar"};
// End calendar image, index 1, lined up with the start image at left 1950.
inline constexpr WidgetDesign kEndImage{.kind = WidgetKind::Image,
                                        .name = "ImgCalendar",
                                        .index = 1,
                                        .left = 1950,
                                        .top = 630,
                                        .width = 315,
                                        .height = 315,
                                        .picture = "calendar"};
// Start label, 60 twips below the start box's top so its text lines up with the box's text.
inline constexpr WidgetDesign kStartLabel{.kind = WidgetKind::Label,
                                          .name = "lblStart",
                                          .left = 135,
                                          .top = 315,
                                          .width = 450,
                                          .height = 210,
                                          .caption = "Start",
                                          .foreColor = kBlack,
                                          .tabIndex = 4};
// End label, 45 twips below the end box's top.
inline constexpr WidgetDesign kEndLabel{.kind = WidgetKind::Label,
                                        .name = "lblEnd",
                                        .left = 135,
                                        .top = 675,
                                        .width = 345,
                                        .height = 225,
                                        .caption = "End",
                                        .foreColor = kBlack,
                                        .tabIndex = 3};
// The footer's design caption differs from every kFooters entry and from kDefaultFootNote.
// d_SetFooter replaces it whenever the style is 0 to 3.
inline constexpr WidgetDesign kFooterLabel{.kind = WidgetKind::Label,
                                           .name = "lblFooter",
                                           .left = 75,
                                           .top = 1005,
                                           .width = 2250,
                                           .height = 195,
                                           .caption = "Leave it Blank for Whole Month",
                                           .backColor = kFrameBackColor,
                                           .foreColor = kBlack,
                                           .tabIndex = 2};

// DateStyle, AllowBlank and CalendarPosition are bytes.
inline uint8_t byteSetting(int32_t v, std::string_view name) {
    // Both ends are checked: byteSetting(256, "DateStyle") throws "DateStyle 256 does not fit in a
    // byte (0 to 255)", and so does -1.
    if (v < 0 || v > 255)
        throw OverflowError(std::string(name) + " " + std::to_string(v) +
                            " does not fit in a byte (0 to 255)");
    // After the range check the narrowing cast cannot wrap.
    return static_cast<uint8_t>(v);
}

}  // namespace ryx::daterange
