#include "platform/help/help.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/help/chm_file.h"
#include "platform/widgets/form.h"
#include "platform/widgets/image_list.h"
#include "platform/widgets/msgbox.h"

namespace velmora {
namespace {

// Pages are addressed inside the help file only; nothing else is ever fetched.
const QString kScheme = QStringLiteral("velmora-help");

QUrl PageUrl(const QString& page) {
    QUrl url;
    url.setScheme(kScheme);
    url.setPath(page);
    return url;
}

class HelpPages : public QTextBrowser {
public:
    HelpPages(QWidget* parent, const ChmFile& chm) : QTextBrowser(parent), chm_(chm) {
        setOpenLinks(false);
        setOpenExternalLinks(false);
        connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
            const QUrl target = source().resolved(link);
            // Links that lead out of the help file are not followed.
            if (target.scheme() == kScheme) setSource(target);
        });
    }

    QVariant loadResource(int, const QUrl& url) override {
        if (url.scheme() != kScheme) return {};
        std::optional<QByteArray> data = chm_.Read(url.path());
        return data ? QVariant(*data) : QVariant();
    }

private:
    const ChmFile& chm_;
};

class HelpViewer : public QWidget {
public:
    HelpViewer() : QWidget(nullptr, Qt::Window) {
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowIcon(ProgramIcon());
        auto* back = new QPushButton(QStringLiteral("&Back"), this);
        auto* forward = new QPushButton(QStringLiteral("&Forward"), this);
        auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
        pages = new HelpPages(this, chm);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(back);
        buttons->addWidget(forward);
        buttons->addWidget(contents);
        buttons->addStretch();
        auto* column = new QVBoxLayout(this);
        column->addLayout(buttons);
        column->addWidget(pages);
        back->setEnabled(false);
        forward->setEnabled(false);
        connect(back, &QPushButton::clicked, pages, &QTextBrowser::backward);
        connect(forward, &QPushButton::clicked, pages, &QTextBrowser::forward);
        connect(pages, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
        connect(pages, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
        connect(contents, &QPushButton::clicked, this, [this] {
            if (!chm.DefaultPage().isEmpty()) pages->setSource(PageUrl(chm.DefaultPage()));
        });
        resize(720, 540);
        if (QScreen* screen = QApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }

    ChmFile chm;
    HelpPages* pages = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape) close();
        else QWidget::keyPressEvent(e);
    }
};

QString& HelpFileName() {
    static QString path;
    return path;
}

QPointer<HelpViewer>& Viewer() {
    static QPointer<HelpViewer> viewer;
    return viewer;
}

// F1 anywhere in a window with a help topic opens the help there; other
// windows leave the key to their own handlers.
class HelpKey : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) return false;
        const Form* form = Form::OfWindow(static_cast<QWidget*>(watched)->window());
        if (!form || form->HelpContextID <= 0) return false;
        ShowHelpTopic(form->HelpContextID);
        return true;
    }
};

}  // namespace

void SetHelpFile(const QString& path) {
    HelpFileName() = path;
    static HelpKey* key = nullptr;
    if (!key && QCoreApplication::instance()) {
        key = new HelpKey;
        key->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(key);
    }
}

QString HelpFilePath() { return HelpFileName(); }

void ShowHelpTopic(int topic) {
    QPointer<HelpViewer>& viewer = Viewer();
    if (viewer && viewer->chm.Path() != HelpFileName()) {
        viewer->close();
        viewer = nullptr;
    }
    if (!viewer) {
        auto* fresh = new HelpViewer;
        if (!fresh->chm.Open(HelpFileName())) {
            // The file's fault needs no more words; a missing reader does.
            const QString why = fresh->chm.Error();
            delete fresh;
            MsgBox(QStringLiteral("Cannot open the help file ") + HelpFileName() +
                       (why.isEmpty() ? QString() : QStringLiteral(": the help reader ") + why),
                   MsgIcon::Exclamation);
            return;
        }
        fresh->setWindowTitle(fresh->chm.Title().isEmpty() ? QStringLiteral("Velmora Help")
                                                           : fresh->chm.Title());
        viewer = fresh;
    }
    QString page = topic > 0 ? viewer->chm.TopicPage(std::uint32_t(topic)) : QString();
    if (page.isEmpty()) page = viewer->chm.DefaultPage();
    if (!page.isEmpty()) viewer->pages->setSource(PageUrl(page));

    // A modal window blocks every window shown before it; help asked for from
    // one comes up above it, and the user returns there when it closes.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != viewer) {
        const Qt::WindowModality wanted = modal ? Qt::ApplicationModal : Qt::NonModal;
        if (viewer->windowModality() != wanted) {
            viewer->hide();
            viewer->setWindowModality(wanted);
        }
    }
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

QWidget* HelpWindow() { return Viewer().data(); }

QTextBrowser* HelpBrowser() { return Viewer() ? Viewer()->pages : nullptr; }

}  // namespace velmora
