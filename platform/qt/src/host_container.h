/// \file
/// What a control asks of its Qt host (ryx::Container), answered by the host's helpers; and
/// the services of its own: the agency table's record source, made by a factory the host may
/// replace, and the worker thread of the background fills.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "ryx/host.h"
#include "ryx/qt/control_host.h"

namespace ryx::common {
class ThreadFillExecutor;
}

namespace ryx::qt {

class ControlHostPrivate;

/// The container of the control one ControlHost holds.
class HostContainer : public QObject, public ryx::Container {
    Q_OBJECT
  public:
    explicit HostContainer(ControlHostPrivate& d);
    ~HostContainer() override;

    void propertyChanged(std::string_view name) override;
    bool userMode() const override;
    Twips width() const override;
    Twips height() const override;
    void setSize(Twips width, Twips height) override;
    void setSurfaceEnabled(bool v) override;
    void setSurfaceBackColor(Color c) override;
    const Font& font() const override;
    void repaint() override;
    void raiseEvent(EventId id, EventArgs& args) override;
    ryx::Keyboard& keyboard() override;
    const Clock& clock() const override;
    std::string clipboardText() const override;
    bool focusFromBehind() const override;

    Frame& addFrame(const WidgetDesign& d) override;
    Label& addLabel(const WidgetDesign& d) override;
    CheckBox& addCheckBox(const WidgetDesign& d) override;
    ListBox& addListBox(const WidgetDesign& d) override;
    TextBox& addTextBox(const WidgetDesign& d) override;
    CommandButton& addCommandButton(const WidgetDesign& d) override;
    Image& addImage(const WidgetDesign& d) override;
    MaskedEdit& addMaskedEdit(const WidgetDesign& d) override;
    RecordSource& addRecordSource(const DataSourceDesign& d) override;
    /// A worker thread for the agency list's fills, its blocks taken on this widget's thread
    /// through the event queue; made when first asked for, ended with the widget.
    FillExecutor* fillExecutor() override;

    /// The factories of the record source: the application's, for every widget made from now
    /// on, and this widget's own, from its next fill.
    ///@{
    static void setApplicationFactory(RecordSourceFactory factory);
    static bool hasApplicationFactory();
    void useFactory(RecordSourceFactory factory);
    ///@}
    /// Ends a fill still running, before anything it reads for goes.
    void endFills();

  private:
    void postToOwnThread(std::function<void()> run);
    Q_INVOKABLE void runPosted();

    ControlHostPrivate& d_;
    std::unique_ptr<RecordSource> recordSource_;         // a FactoryRecordSource
    std::unique_ptr<common::ThreadFillExecutor> fills_;  // made when first asked for
    // What the fill's worker asks this widget's thread to run, handed over under a lock of
    // the project's own: the event that says it has come carries nothing.
    std::mutex postedLock_;
    std::vector<std::function<void()>> posted_;  // under postedLock_
    RecordSourceFactory ownFactory_;
};

}  // namespace ryx::qt
