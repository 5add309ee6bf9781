// The main window: names and birth data in, the whole reading out.
#pragma once

#include <QTimer>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/rtf/rich_text_box.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"
#include "platform/widgets/image_list.h"

namespace velmora {

// The main window's controls, valid while the window is loaded.
struct frmMainControls {
    Button* Command9 = nullptr;   // "?"
    Label* Label1 = nullptr;
    TextBox* Text1 = nullptr;     // names
    Button* Command6 = nullptr;   // Select
    Button* Command7 = nullptr;   // Save
    Button* Command10 = nullptr;  // Summary
    Label* Label2 = nullptr;
    Label* Label18 = nullptr;
    TextBox* Text2 = nullptr;     // day
    DropDownList* Combo1 = nullptr;  // month
    TextBox* Text4 = nullptr;     // year
    Label* Label20 = nullptr;
    TextBox* Text12 = nullptr;    // time
    Label* Label21 = nullptr;
    Label* Label45 = nullptr;     // zone sign
    Label* Label46 = nullptr;     // zone hours
    Spinner* VScroll2 = nullptr;  // zone spinner
    Label* Label44 = nullptr;     // adjustment sign
    Label* Label42 = nullptr;     // adjustment hours
    Spinner* VScroll1 = nullptr;  // adjustment spinner
    Label* Label32 = nullptr;     // latitude
    Button* Command5 = nullptr;   // ">"

    TextBox* Text3 = nullptr;     // name root
    TextBox* Text5 = nullptr;     // name compound
    TextBox* Text6 = nullptr;     // birth root
    TextBox* Text7 = nullptr;     // birth compound
    TextBox* Text14 = nullptr;    // life path root
    TextBox* Text13 = nullptr;    // life path compound

    Shape* Shape1 = nullptr;
    Picture* Picture2 = nullptr;  // card

    Shape* Shape4 = nullptr;
    Line* Line1 = nullptr;
    Line* Line2 = nullptr;
    Label* Label41 = nullptr;     // day title shadow
    Label* Label3 = nullptr;      // day title
    Label* Label38 = nullptr;
    Label* Label37 = nullptr;     // primary modality
    Label* Label40 = nullptr;
    Label* Label39 = nullptr;     // primary element
    Label* Label5 = nullptr;
    Label* Label9 = nullptr;      // Sun sign
    Label* Label13 = nullptr;
    Label* Label31 = nullptr;     // Ascendant sign
    Label* Label24 = nullptr;
    Label* Label26 = nullptr;     // Sun sign modality
    Label* Label30 = nullptr;
    Label* Label29 = nullptr;     // Ascendant modality
    Label* Label22 = nullptr;
    Label* Label27 = nullptr;     // Sun sign element
    Label* Label28 = nullptr;
    Label* Label4 = nullptr;      // Ascendant element
    Label* Label17 = nullptr;
    Label* Label23 = nullptr;     // gems
    Label* Label12 = nullptr;
    MultiText* Text8 = nullptr;   // colours
    Label* Label14 = nullptr;
    Label* Label16 = nullptr;     // herbs of the sign
    Label* Label19 = nullptr;
    MultiText* Text9 = nullptr;   // herbs of the birth number
    Label* Label11 = nullptr;
    MultiText* Text11 = nullptr;  // foods of the birth number
    Label* Label8 = nullptr;
    Label* Label6 = nullptr;      // cautionary months
    Label* Label7 = nullptr;

    Label* Label33 = nullptr;     // "Fire:"
    Label* Label36 = nullptr;     // "Air:"
    Label* Label35 = nullptr;     // "Water:"
    Label* Label34 = nullptr;     // "Earth:"
    Shape* Shape2 = nullptr;      // Fire bar
    Shape* Shape7 = nullptr;      // Air bar
    Shape* Shape6 = nullptr;      // Water bar
    Shape* Shape5 = nullptr;      // Earth bar
    Shape* Shape8 = nullptr;      // shadows
    Shape* Shape10 = nullptr;
    Shape* Shape11 = nullptr;
    Shape* Shape9 = nullptr;
    Picture* Image7 = nullptr;    // Fire picture control
    Picture* Image6 = nullptr;    // Air
    Picture* Image5 = nullptr;    // Water
    Picture* Image4 = nullptr;    // Earth

    QWidget* Frame1 = nullptr;
    Shape* Shape3 = nullptr;
    Picture* Picture1 = nullptr;  // Sun sign picture
    Label* Label25 = nullptr;     // Sun period
    Picture* Image3 = nullptr;    // small sign
    Label* Label15 = nullptr;     // ruler's planet number
    Picture* Image1 = nullptr;    // ruling planet
    Label* Label10 = nullptr;     // ruler's name
    Picture* Image2 = nullptr;    // small ruling planet

    Button* Command8 = nullptr;   // Planet Signs
    Button* Command1 = nullptr;   // Calculate
    Button* Command2 = nullptr;   // Clear
    Button* Command4 = nullptr;   // Times (hidden)
    Button* Command3 = nullptr;   // TEST (hidden)
    RichTextBox* RichTextBox1 = nullptr;  // hidden reader of the summary's documents, made at first use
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
    void NumberBox_Click(TextBox* box, std::uint8_t colourCode);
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
    void ElementValue_Click(Label* label);
    void ModalityValue_Click(Label* label);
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
    // RichTextBox1, made when the summary report first needs it.
    RichTextBox& HiddenReader();
    void ShowSummaryReport();
    void SaveNameRecord();

    struct Lists;
    std::unique_ptr<Lists> lists_;
    // A calculation is under way: the focus moves it makes are part of it.
    bool calculating_ = false;
};

frmMain& MainForm();

// The path of a document in the program's folder, found without regard to
// case when it is missing as written.
QString DocumentPath(const QString& name);

}  // namespace velmora
