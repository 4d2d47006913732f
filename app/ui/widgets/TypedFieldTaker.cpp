#include "app/ui/widgets/TypedFieldTaker.h"

#include <QLineEdit>

namespace appui {

TypedFieldTaker::TypedFieldTaker(QLineEdit& field, std::function<void()> take) {
    // editingFinished comes with Return and with the focus lost; the field's
    // modified flag, set by typing only and cleared by setText, tells an edit
    // from a field merely left.
    connection_ = QObject::connect(&field, &QLineEdit::editingFinished, [&field, take = std::move(take)] {
        if (!field.isModified()) return;
        field.setModified(false);
        take();
    });
}

TypedFieldTaker::~TypedFieldTaker() { QObject::disconnect(connection_); }

} // namespace appui
