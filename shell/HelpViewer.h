#pragma once

#include <QWidget>

class QTextBrowser;

namespace saldiro::shell {

// The help viewer: shows the program's help file (HTML) at its contents.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    HelpViewer(const QString& helpFile, QWidget* parent = nullptr);

    // Shows the help file from its table of contents.
    void showContents();

protected:
    void changeEvent(QEvent* event) override;

private:
    QTextBrowser* browser_ = nullptr;
};

}  // namespace saldiro::shell
