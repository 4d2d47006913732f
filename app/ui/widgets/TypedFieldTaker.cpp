#include "app/ui/widgets/TypedFieldTaker.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <vector>

#include "app/ui/widgets/FieldText.h"

namespace appui {

namespace {

std::vector<TypedFieldTaker*>& takers() {
    static std::vector<TypedFieldTaker*> all;
    return all;
}

class FieldWatcher final : public QObject {
public:
    FieldWatcher(QLineEdit& field, TypedFieldTaker& taker) : QObject(&field), field_(field), taker_(taker) {
        field.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::FocusOut:
            if (keyboardLeavesField(*static_cast<QFocusEvent*>(event), field_)) taker_.takeTyping();
            break;
        case QEvent::ShortcutOverride:
            // While typing, Escape is the field's: no shortcut of the window
            // takes it.
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && taker_.typing()) event->accept();
            break;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && taker_.typing()) {
                taker_.dropTyping();
                return true;
            }
            break;
        default: break;
        }
        return false;
    }

private:
    QLineEdit& field_;
    TypedFieldTaker& taker_;
};

} // namespace

bool keyboardLeavesField(const QFocusEvent& focusOut, const QWidget& field) {
    if (focusOut.reason() != Qt::PopupFocusReason) return true;
    const QWidget* popUp = QApplication::activePopupWidget();
    for (const QWidget* owner = popUp ? popUp->parentWidget() : nullptr; owner; owner = owner->parentWidget())
        if (owner == &field) return false;
    return true;
}

TypedFieldTaker::TypedFieldTaker(QLineEdit& field, std::function<void()> take)
    : field_(field),
      take_(std::move(take)),
      inForce_(field.text()),
      watcher_(new FieldWatcher(field, *this)) {
    // The modified flag is set by typing only and cleared by setText: text
    // that arrives unmodified is the value in force.
    QObject::connect(&field, &QLineEdit::textChanged, watcher_, [this](const QString& text) {
        if (!field_.isModified()) inForce_ = text;
    });
    QObject::connect(&field, &QLineEdit::returnPressed, watcher_, [this] { takeTyping(); });
    takers().push_back(this);
}

TypedFieldTaker::~TypedFieldTaker() {
    auto& all = takers();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    delete watcher_.data();
}

bool TypedFieldTaker::typing() const { return field_.isModified(); }

void TypedFieldTaker::takeTyping() {
    if (!typing()) return;
    field_.setModified(false);
    // Typing that reads as the value shown asks for nothing, and the field
    // shows the value as it was ("20" for "20.0").
    const auto typed = typedNumber(field_.text());
    if (typed && typed == typedNumber(inForce_)) {
        field_.setText(inForce_);
        return;
    }
    take_();
    // The owner shows what it took; text left as typed is in force too.
    if (!field_.isModified()) inForce_ = field_.text();
}

void TypedFieldTaker::dropTyping() { field_.setText(inForce_); }

void TypedFieldTaker::takeTypingEverywhere() {
    takeTypingWhere([](const QLineEdit&) { return true; });
}

void TypedFieldTaker::takeTypingIn(const QWidget* window) {
    takeTypingWhere([window](const QLineEdit& field) { return field.window() == window; });
}

void TypedFieldTaker::takeTypingWhere(const std::function<bool(const QLineEdit&)>& where) {
    // Copied, and each looked for again: a take may close what holds a field.
    const std::vector<TypedFieldTaker*> all = takers();
    for (TypedFieldTaker* taker : all)
        if (std::find(takers().begin(), takers().end(), taker) != takers().end() && where(taker->field_))
            taker->takeTyping();
}

} // namespace appui
