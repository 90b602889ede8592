#pragma once
// Help topics. Each help key (usually the class name of a dialog or dock)
// has a short label, shown on the help buttons when m_bButHelpEnabled is
// set, and a topic text. display() accepts either the key or the label and
// shows the topic in a small non-modal viewer (one for the whole program).

#include "orvcomwidgetsglobal.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QPushButton;

class ORVCOMWIDGETS_EXPORT QOrvandoHelp
{
    Q_DECLARE_TR_FUNCTIONS(QOrvandoHelp)

public:
    QOrvandoHelp();
    explicit QOrvandoHelp(const QString &key); // remembers the key for display()
    ~QOrvandoHelp();

    // The label of a key; empty for an unknown key.
    QString getButHelpString(const QString &key) const;
    // Shows the label of key on a help button of a form where it fits the
    // button: on one line, else on two (the topic under "Guida:"), its icon
    // then 1 pixel wide; where neither fits, the button keeps its own text
    // and its icon (only its text, where the two do not fit together).
    // The label is the button's tool tip either way. Nothing while labelled
    // help buttons are off or the key has no label; true when the label is
    // shown.
    bool showLabelOn(QPushButton *button, const QString &key) const;
    // Permission for the free-command and Vell-plane help labels.
    bool getButHelpNumber() const;
    // Shows the topic of a key or of a label; false when neither is known
    // (a generic topic is shown then). An empty argument shows the key
    // given at construction.
    bool display(const QString &keyOrLabel = QString());

    // Labels shown on help buttons (public switch read directly by callers).
    bool m_bButHelpEnabled = true;

    // Key of a key or label, empty when unknown.
    static QString keyOf(const QString &keyOrLabel);
    // Topic text (HTML) of a key or label, empty when unknown.
    static QString topicText(const QString &keyOrLabel);
    static QStringList helpKeys();
    // The key most recently shown (empty when none), for tests.
    static QString lastDisplayedKey();
    // Closes the viewer if it is open.
    static void closeViewer();

private:
    QString m_key;
};
