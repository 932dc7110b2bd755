/*
 * Reads the help file once, in the constructor, into a text browser that fills a window of its
 * own. If the file can't be opened, the browser holds a message with the path instead, so the
 * later calls work the same either way.
 */
#include "HelpViewer.h"

#include "ui/Palette.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace saldiro::shell {

// Qt::Window keeps it a separate top-level window even with a parent, which still owns it.
HelpViewer::HelpViewer(const QString& helpFile, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QCoreApplication::translate("HelpViewer", "Сальдиро — помощь"));
    resize(760, 640);
    auto* browser = browser_ = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("HelpText"));
    browser->setOpenLinks(true);
    browser->setPalette(ui::paperPalette(palette()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    QFile file(helpFile);
    if (file.open(QIODevice::ReadOnly)) {
        browser->setHtml(QString::fromUtf8(file.readAll()));
    } else {
        browser->setPlainText(QCoreApplication::translate("HelpViewer", "Файл помощи не найден: ") + helpFile);
    }
}

// The help file colours its headings and cells itself, so it keeps its paper under any theme.
void HelpViewer::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        browser_->setPalette(ui::paperPalette(palette()));
}

void HelpViewer::showContents()
{
    // The file is not read again: this goes to the top of whatever the browser holds now.
    browser_->moveCursor(QTextCursor::Start);
    browser_->verticalScrollBar()->setValue(browser_->verticalScrollBar()->minimum());
}

}  // namespace saldiro::shell
