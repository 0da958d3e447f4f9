#include "forms/help.h"

#include "forms/forms.h"

namespace brambleton::forms {

FrmHelp::FrmHelp(Forms& forms) : tui::Window(forms.app), forms_(forms) {
    caption = std::string(helpText::HelpCaption);
    rect = {4, 22, 19, 36};

    Text1.name = "Text1";
    Text1.rect = {0, 0, 14, 34};
    Text1.multiLine = true;
    Text1.scrollBar = true;
    // Read-only: besides the typed characters refused below, Delete must not
    // change the text either.
    Text1.locked = true;
    Text1.onKeyPress = [this](int& keyAscii) { Text1_KeyPress(keyAscii); };
    add(Text1);

    cmdOK.name = "cmdOK";
    cmdOK.caption = "&OK";
    cmdOK.rect = {14, 6, 3, 20};
    cmdOK.onClick = [this] { cmdOK_Click(); };
    add(cmdOK);

    defaultButton = &cmdOK;
    cancelButton = &cmdOK;
}

void FrmHelp::showHelp(std::string_view helpCaption, std::string_view text) {
    caption = std::string(helpCaption);
    Text1.setText(text);
    showModal();
}

// The help text is for reading only: every typed character is refused.
void FrmHelp::Text1_KeyPress(int& keyAscii) {
    forms_.app.beep();
    keyAscii = 0;
}

void FrmHelp::cmdOK_Click() {
    Text1.setFocus();
    hide();
}

}  // namespace brambleton::forms
