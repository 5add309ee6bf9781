// The saved-people list: every saved name in alphabetical order; a click
// takes that person into the record in hand, "&Delete" removes them from the
// settings store, "&Ok" or a double click confirms.
#pragma once

#include <QListWidget>
#include <cstdint>

#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"

namespace velmora {

class frmSelectName : public Form {
public:
    // True once the user confirmed in the current or last showing; false
    // from each load. Read by the main window after the list has closed.
    bool OK = false;

    // The controls, valid while the window is loaded.
    QListWidget* List1 = nullptr;
    Button* Command1 = nullptr;  // &Delete
    Button* Command2 = nullptr;  // &Ok
    Button* Command3 = nullptr;  // &Cancel

    void List1_Click();
    void List1_DblClick();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    // Sees every key first; Esc closes the list.
    void Form_KeyPress(std::int16_t& KeyAscii);

protected:
    QWidget* CreateWindow() override;
    void Form_Load() override;
    void Form_Destroyed() override;

private:
    void FillNameList();
    void SelectSavedRecord(std::int16_t Index);
};

frmSelectName& SelectNameForm();

}  // namespace velmora
