/*
 * Gives the range selector a combo box of item kinds kept in step with its control type, and
 * answers its list buttons with a popup of sample items. Choosing a kind sets the selector's
 * control type; the selector's ControlTypeChanged, whatever caused it, brings the combo back to
 * the matching entry through showKind. A ButtonClick opens a list of items of the current kind
 * under the pressed box, and activating an item writes it into the start or end text.
 */
#include "range_items.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStringList>

#include "demo_caption.h"

using namespace ryx;
using namespace ryx::qt;

namespace {

// The kinds of item the screen offers for the range selector, and a few items of each.
struct ItemKind {
    const char* controlType;
    const char* label;
    QStringList (*items)();
};

// numbered(400001, 7, 12, 6) gives 400001, 400008, … 400078; width 0 leaves numbers unpadded, and
// rightJustified never cuts a longer number.
QStringList numbered(int first, int step, int count, int width = 0) {
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << QString::number(first + i * step).rightJustified(width, '0');
    return items;
}

// Each controlType becomes its combo entry's data and is matched to the selector's type without
// regard to case; the item lists are built afresh on each call.
const ItemKind kItemKinds[] = {
    {"policyno", "Policy numbers", [] { return numbered(1000100, 25, 40); }},
    {"name", "Clients",
     [] {
         return QStringList{"Anand Joshi",  "Farah Khan",    "Gopal Iyer",  "Kavita Rao",
                            "Meera Nair",   "Pradeep Menon", "Rahul Desai", "Sunita Patil",
                            "Vikram Sethi", "Zoya Mirza"};
     }},
    {"familycode", "Families",
     [] {
         return QStringList{"AGRA", "BOSE", "DESA", "IYER", "JAIN"};
     }},
    {"branchno", "Branches",
     [] {
         return QStringList{"B001", "B002", "B014", "B027", "B105"};
     }},
    {"pincode", "Pin codes", [] { return numbered(400001, 7, 12, 6); }},
    {"plan", "Plans", [] { return numbered(101, 12, 15, 3); }},
    {"proposalno", "Proposals", [] { return numbered(2000500, 10, 30); }},
};

// nullptr for a type not listed here, which makes pickItem show a status message instead of a
// list.
const ItemKind* itemKind(const QString& controlType) {
    for (const ItemKind& kind : kItemKinds)
        if (controlType.compare(kind.controlType, Qt::CaseInsensitive) == 0) return &kind;
    return nullptr;
}

}  // namespace

// A Tab stop with its label's access key (Alt+K).
RangeItems::RangeItems(RangeSelectorWidget& rangeSelector, QWidget* parent)
    : QWidget(parent), rangeSelector_(rangeSelector) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel* label = demoCaption("Range &kind");
    layout->addWidget(label);
    kinds_ = new QComboBox(this);
    kinds_->setObjectName("RangeKind");
    kinds_->view()->setAccessibleName("Range kinds");
    for (const ItemKind& kind : kItemKinds)
        kinds_->addItem(kind.label, QString(kind.controlType));
    labelChooser(label, kinds_);
    layout->addWidget(kinds_);

    // activated fires only on a user's choice, not on setCurrentIndex, so showKind reselecting an
    // entry never sets the control type again.
    connect(kinds_, &QComboBox::activated, this,
            [this](int i) { rangeSelector_.setControlType(kinds_->itemData(i).toString()); });
    connect(&rangeSelector_, &RangeSelectorWidget::ControlTypeChanged, this,
            [this] { showKind(); });
    connect(&rangeSelector_, &ControlHost::ButtonClick, this,
            [this](EventArgs& a) { pickItem(a); });
    showKind();
}

void RangeItems::showKind() {
    // MatchFixedString compares without case, as itemKind does; an unknown type leaves the combo's
    // entry as it was.
    const int index =
        kinds_->findData(rangeSelector_.controlType(), Qt::UserRole, Qt::MatchFixedString);
    if (index >= 0) kinds_->setCurrentIndex(index);
}

void RangeItems::pickItem(EventArgs& args) {
    // The pressed button's index says which box gets the item: 0 the start, any other the end.
    const int index = args.Index.toInt32();
    const ItemKind* kind = itemKind(rangeSelector_.controlType());
    if (!kind) {
        emit message("No list of items of this kind", 5000);
        return;
    }
    // A fresh popup per click; WA_DeleteOnClose deletes it once it closes, whether by a choice or
    // by a click outside it.
    auto* popup = new QListWidget(window());
    popup->setWindowFlags(Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->addItems(kind->items());
    popup->resize(180, 220);
    QWidget* box = rangeSelector_.childWidget("RYXT", static_cast<int16_t>(index));
    // Placed just under the pressed box, in global coordinates, since a Qt::Popup is a top-level
    // window.
    popup->move(box->mapToGlobal(QPoint(0, box->height())));
    connect(popup, &QListWidget::itemActivated, this, [this, popup, index](QListWidgetItem* item) {
        if (index == 0)
            rangeSelector_.setStartText(item->text());
        else
            rangeSelector_.setEndText(item->text());
        popup->close();
    });
    popup->show();
    popup->setFocus();
}
