// What a screen reader is told of a change the clerk made that the part with the focus does not
// show by itself: a pick's row and the new count, a search's result, a rule's words. Qt 6.4 has
// no announcement event; a screen reader speaks a notification the moment it shows, so the
// notice is an accessible notification, never drawn, shown again with each text.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace ryx::qt {

class SpokenNotice : public QObject {
    Q_OBJECT
  public:
    // The notice belongs to `owner`: it is its accessible child for assistive technology.
    explicit SpokenNotice(QWidget* owner);
    // Tells the words now, when assistive technology listens.
    void say(const QString& words);
    const QString& words() const { return words_; }
    QWidget* owner() const;

  private:
    QString words_;
};

}  // namespace ryx::qt
