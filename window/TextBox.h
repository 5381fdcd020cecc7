#pragma once

#include <QLineEdit>

#include <functional>

// A single-line text field whose typed characters first pass a key filter.
// The filter gets each typed character and may replace it; 0 means nothing
// is typed. Text put into the field otherwise (pasted, or set by the
// program) is not filtered.
class TextBox final : public QLineEdit {
public:
    using KeyFilter = std::function<void(char16_t& key)>;

    TextBox(const QString& objectName, QWidget* parent);

    void setKeyFilter(KeyFilter filter) { keyFilter_ = std::move(filter); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // The typed characters that get through the filter.
    QString filtered(const QString& typed);

    KeyFilter keyFilter_;
};
