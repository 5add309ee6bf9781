// The document viewer: a sizable tool window filled by one rich-text box.
#pragma once

#include <cstdint>

#include "platform/widgets/form.h"

namespace velmora {

class RichTextBox;

class frmInterpret : public Form {
public:
    // The background of the box, taken only when the window loads:
    // 1 dark blue, 3 white, anything else green.
    std::uint8_t iMode = 0;

    RichTextBox& RichTextBox1();
    void SetCaption(const QString& caption);
    void CloseViewer() { Unload(); }

protected:
    QWidget* CreateWindow() override;
    void Form_Load() override;
    void Form_Destroyed() override { box_ = nullptr; }

private:
    RichTextBox* box_ = nullptr;
};

frmInterpret& InterpretForm();

// The background colour (&HBBGGRR) that a colour code selects.
std::uint32_t ViewerBackColor(std::uint8_t mode);

}  // namespace velmora
