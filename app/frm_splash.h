// The splash window shown while the main window loads.
#pragma once

#include <QString>

#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"

namespace velmora {

class frmSplash : public Form {
public:
    // Writing the version label loads the window first, as touching any
    // control does.
    void SetVersionCaption(const QString& text);
    void Repaint();

    Label* lblProductName = nullptr;
    Label* Label2 = nullptr;
    Label* lblPlatform = nullptr;
    Label* lblVersion = nullptr;
    Label* lblCompany = nullptr;

protected:
    QWidget* CreateWindow() override;
    void Form_Load() override;
    void Form_Destroyed() override;
};

frmSplash& SplashForm();

}  // namespace velmora
