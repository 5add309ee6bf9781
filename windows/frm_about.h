// The about box: the product, its version, its maker, two web links and the
// start of the system information tool.
#pragma once

#include <cstdint>
#include <string>

#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"

namespace velmora {

// The roots of the registry-style look-ups.
inline constexpr std::uint32_t HKEY_CLASSES_ROOT = 0x80000000;
inline constexpr std::uint32_t HKEY_CURRENT_USER = 0x80000001;
inline constexpr std::uint32_t HKEY_LOCAL_MACHINE = 0x80000002;
inline constexpr std::uint32_t HKEY_USERS = 0x80000003;

class frmAbout : public Form {
public:
    // Starts the system information tool, or says that it is unavailable.
    void StartSysInfo();
    // Reads one value of a key under a root into KeyVal: true when it was
    // read. A key or value that is missing, or a value longer than the
    // 1024-byte buffer, empties KeyVal and gives false. A value of no bytes
    // at all throws std::runtime_error.
    bool GetKeyValue(std::uint32_t KeyRoot, const std::string& KeyName,
                     const std::string& SubKeyRef, std::string& KeyVal);

    void cmdOK_Click();
    void cmdSysInfo_Click();
    void Label2_Click();
    void Label7_Click();
    void Image1_Click();

    Picture* picIcon = nullptr;
    Label* lblTitle = nullptr;
    Label* lblVersion = nullptr;
    Label* Label2 = nullptr;   // the product's web page
    Picture* Image1 = nullptr; // the maker's logo
    Label* Label1 = nullptr;   // the maker's name
    Label* Label7 = nullptr;   // the maker's web site
    Button* cmdOK = nullptr;
    Button* cmdSysInfo = nullptr;

protected:
    QWidget* CreateWindow() override;
    void Form_Load() override;
    void Form_Destroyed() override;
};

frmAbout& AboutForm();

}  // namespace velmora
