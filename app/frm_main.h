// The main window: names and birth data in, the whole reading out.
#pragma once

#include <QComboBox>
#include <QTimer>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/image_list.h"
#include "platform/rich_text_box.h"

namespace velmora {

// The main window's controls, valid while the window is loaded.
struct frmMainControls {
    VbButton* Command9 = nullptr;   // "?"
    VbLabel* Label1 = nullptr;
    VbTextBox* Text1 = nullptr;     // names
    VbButton* Command6 = nullptr;   // Select
    VbButton* Command7 = nullptr;   // Save
    VbButton* Command10 = nullptr;  // Summary
    VbLabel* Label2 = nullptr;
    VbLabel* Label18 = nullptr;
    VbTextBox* Text2 = nullptr;     // day
    QComboBox* Combo1 = nullptr;    // month
    VbTextBox* Text4 = nullptr;     // year
    VbLabel* Label20 = nullptr;
    VbTextBox* Text12 = nullptr;    // time
    VbLabel* Label21 = nullptr;
    VbLabel* Label45 = nullptr;     // zone sign
    VbLabel* Label46 = nullptr;     // zone hours
    VbSpinner* VScroll2 = nullptr;  // zone spinner
    VbLabel* Label44 = nullptr;     // adjustment sign
    VbLabel* Label42 = nullptr;     // adjustment hours
    VbSpinner* VScroll1 = nullptr;  // adjustment spinner
    VbLabel* Label32 = nullptr;     // latitude
    VbButton* Command5 = nullptr;   // ">"

    VbTextBox* Text3 = nullptr;     // name root
    VbTextBox* Text5 = nullptr;     // name compound
    VbTextBox* Text6 = nullptr;     // birth root
    VbTextBox* Text7 = nullptr;     // birth compound
    VbTextBox* Text14 = nullptr;    // life path root
    VbTextBox* Text13 = nullptr;    // life path compound

    VbShape* Shape1 = nullptr;
    VbPicture* Picture2 = nullptr;  // card

    VbShape* Shape4 = nullptr;
    VbLine* Line1 = nullptr;
    VbLine* Line2 = nullptr;
    VbLabel* Label41 = nullptr;     // day title shadow
    VbLabel* Label3 = nullptr;      // day title
    VbLabel* Label38 = nullptr;
    VbLabel* Label37 = nullptr;     // primary modality
    VbLabel* Label40 = nullptr;
    VbLabel* Label39 = nullptr;     // primary element
    VbLabel* Label5 = nullptr;
    VbLabel* Label9 = nullptr;      // Sun sign
    VbLabel* Label13 = nullptr;
    VbLabel* Label31 = nullptr;     // Ascendant sign
    VbLabel* Label24 = nullptr;
    VbLabel* Label26 = nullptr;     // Sun sign modality
    VbLabel* Label30 = nullptr;
    VbLabel* Label29 = nullptr;     // Ascendant modality
    VbLabel* Label22 = nullptr;
    VbLabel* Label27 = nullptr;     // Sun sign element
    VbLabel* Label28 = nullptr;
    VbLabel* Label4 = nullptr;      // Ascendant element
    VbLabel* Label17 = nullptr;
    VbLabel* Label23 = nullptr;     // gems
    VbLabel* Label12 = nullptr;
    VbMultiText* Text8 = nullptr;   // colours
    VbLabel* Label14 = nullptr;
    VbLabel* Label16 = nullptr;     // herbs of the sign
    VbLabel* Label19 = nullptr;
    VbMultiText* Text9 = nullptr;   // herbs of the birth number
    VbLabel* Label11 = nullptr;
    VbMultiText* Text11 = nullptr;  // foods of the birth number
    VbLabel* Label8 = nullptr;
    VbLabel* Label6 = nullptr;      // cautionary months
    VbLabel* Label7 = nullptr;

    VbLabel* Label33 = nullptr;     // "Fire:"
    VbLabel* Label36 = nullptr;     // "Air:"
    VbLabel* Label35 = nullptr;     // "Water:"
    VbLabel* Label34 = nullptr;     // "Earth:"
    VbShape* Shape2 = nullptr;      // Fire bar
    VbShape* Shape7 = nullptr;      // Air bar
    VbShape* Shape6 = nullptr;      // Water bar
    VbShape* Shape5 = nullptr;      // Earth bar
    VbShape* Shape8 = nullptr;      // shadows
    VbShape* Shape10 = nullptr;
    VbShape* Shape11 = nullptr;
    VbShape* Shape9 = nullptr;
    VbPicture* Image7 = nullptr;    // Fire picture control
    VbPicture* Image6 = nullptr;    // Air
    VbPicture* Image5 = nullptr;    // Water
    VbPicture* Image4 = nullptr;    // Earth

    QWidget* Frame1 = nullptr;
    VbShape* Shape3 = nullptr;
    VbPicture* Picture1 = nullptr;  // Sun sign picture
    VbLabel* Label25 = nullptr;     // Sun period
    VbPicture* Image3 = nullptr;    // small sign
    VbLabel* Label15 = nullptr;     // ruler's planet number
    VbPicture* Image1 = nullptr;    // ruling planet
    VbLabel* Label10 = nullptr;     // ruler's name
    VbPicture* Image2 = nullptr;    // small ruling planet

    VbButton* Command8 = nullptr;   // Planet Signs
    VbButton* Command1 = nullptr;   // Calculate
    VbButton* Command2 = nullptr;   // Clear
    VbButton* Command4 = nullptr;   // Times (hidden)
    VbButton* Command3 = nullptr;   // TEST (hidden)
    RichTextBox* RichTextBox1 = nullptr;  // hidden reader of the summary's documents
    QTimer* Timer1 = nullptr;
};

class frmMain : public Form, public frmMainControls {
public:
    frmMain();
    ~frmMain() override;

    // Members kept for the whole run.
    double Latitude = 0;          // degrees, north positive
    std::int16_t TimeZone = 0;    // hours, universal time = local time - zone
    std::int16_t LmtAdjust = 0;   // hours added to the typed hour
    bool BlinkOn = false;
    bool InputValid = false;
    std::array<std::string, 51> NameWords;  // slots 1..NameWordCount
    std::uint8_t NameWordCount = 0;

    // The five picture lists, by position from 1.
    const ImageList& ImageList1() const;  // ruling planets, planet number + 1
    const ImageList& ImageList2() const;  // signs
    const ImageList& ImageList3() const;  // small ruling planets
    const ImageList& ImageList4() const;  // small signs
    const ImageList& ImageList5() const;  // cards, card number + 1

    // ---- Handlers and procedures
    void Form_Unload();
    void Command1_Click();
    void Combo1_Change();
    void RunCalculation();
    void ReadBirthDataAndSunSign();
    void ShowNameNumber();
    void SplitNameWords();
    static std::string FoldAccentedLetters(const std::string& text);
    void ShowBirthResults();
    void ShowAscendant();
    void CalcMidheavenSign();
    void CalcLunarNodes();
    void ShowDayTitle();
    void CalcPlanetSigns();
    void CalcElementBalance();
    void DrawElementBars();
    void CalcModalityBalance();
    void ShowPrimaryElementModality();
    void StorePrimaryModalityText();
    void StorePrimaryElementText();

    void Text1_Change();
    void Text2_Change();
    void Text4_Change();
    void Text12_KeyPress();
    void Text12_LostFocus();
    void NumberBox_Click(VbTextBox* box, std::uint8_t colourCode);
    void VScroll2_Change();
    void VScroll1_Change();
    void Timer1_Timer();
    void Command2_Click();
    void Command3_Click() {}
    void Command4_Click();
    void Command5_Click();
    void Command8_Click();
    void Command9_Click();

    void ShowNumberMeaning(std::int16_t& Number, std::uint8_t& iMode);
    void ShowSignMeaning(std::string Sign);
    void ShowSunTypeMeaning(std::int16_t& SunType, std::uint8_t& iMode);

    void Command10_Click();
    void Command7_Click();  // Save
    void Command6_Click();  // Select

    void Image1_Click();
    void ElementPicture_Click(int element);
    void ElementValue_Click(VbLabel* label);
    void ModalityValue_Click(VbLabel* label);
    void Label39_Click();
    void Label37_Click();
    void Picture2_Click();
    void Label3_Click();
    void Label9_Click();
    void Label31_Click();
    void Label25_Click();
    void Picture1_Click();
    void ShowDefinition(const QString& text);

protected:
    QWidget* CreateWindow() override;
    void Form_Load() override;
    void Form_Destroyed() override;

private:
    void BuildInputBand(QWidget* w);
    void BuildNumberBoxes(QWidget* w);
    void BuildResultsPanel(QWidget* w);
    void BuildElementBars(QWidget* w);
    void BuildSunSignColumn(QWidget* w);
    void BuildButtons(QWidget* w);
    void WireHandlers();
    void WireDefinitionCaptions();
    void SetTabOrder();
    void ShowSummaryReport();
    void SaveNameRecord();

    struct Lists;
    std::unique_ptr<Lists> lists_;
};

frmMain& MainForm();

// The path of a document in the program's folder, found without regard to
// case when it is missing as written.
QString DocumentPath(const QString& name);

}  // namespace velmora
