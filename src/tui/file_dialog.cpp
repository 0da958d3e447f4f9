// The Open and Save As dialogs: a name box, the directory, a file list
// filtered by a pattern (matched without regard to case) and a directory list.
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "text/cp437.h"
#include "text/lines.h"
#include "tui/app.h"
#include "tui/controls.h"
#include "tui/file_pattern.h"
#include "tui/place.h"
#include "tui/window.h"

namespace brambleton::tui {
namespace fs = std::filesystem;
namespace {

std::string toBytes(std::string_view utf8) {
    if (auto b = text::utf8ToCp437(utf8)) return *b;
    std::string out;
    for (char c : utf8) out += static_cast<unsigned char>(c) < 128 ? c : '?';
    return out;
}

// lexically_normal can leave a trailing slash, which is cut here; the size test keeps the root "/"
// from becoming empty.
std::string dirString(const fs::path& p) {
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

// File names are UTF-8: only ASCII letters are folded, byte by byte.
bool lessNoCase(const std::string& a, const std::string& b) {
    // Folding goes to capitals, so '_' (95) sorts after the letters. The bytes are compared
    // unsigned, which puts those from 128 up behind ASCII instead of in front of it.
    const auto folded = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 'a' && u <= 'z' ? static_cast<unsigned char>(u - 'a' + 'A') : u;
    };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](char x, char y) { return folded(x) < folded(y); });
}

// The modal window behind both dialogs. The directory and pattern held here decide what the lists
// show, accept() interprets the name box, and the outcome is left in result for runFileDialog to
// read after the window closes.
class FileDialog final : public Window {
public:
    FileDialog(App& app, const FileDialogOptions& options, bool save)
        : Window(app), save_(save), filter_(options.filter.empty() ? "*" : options.filter) {
        raisesFocusEvents = false;
        caption = !options.title.empty() ? options.title : save ? "Save As" : "Open";
        rect = {1, 8, 23, 64};
        std::error_code ec;
        // The error_code overloads keep a bad start directory from throwing: an empty or unusable
        // one falls back to the current directory.
        fs::path start = options.directory.empty() ? fs::current_path(ec) : fs::path(options.directory);
        if (!fs::is_directory(start, ec)) start = fs::current_path(ec);
        dir_ = fs::absolute(start, ec).lexically_normal();

        add(place(lblName, "lblName", {0, 1, 1, 20}, "File &name:"));
        add(place(txtName, "txtName", {1, 1, 3, 31}));
        add(place(lblDirCaption, "lblDirCaption", {0, 34, 1, 20}, "Directory:"));
        add(place(lblDir, "lblDir", {1, 34, 2, 27}, ""));
        // A path may contain '&', which must not be read as the mark of an access letter.
        lblDir.useMnemonic = false;
        add(place(lblFiles, "lblFiles", {4, 1, 1, 20}, "&Files:"));
        add(place(lstFiles, "lstFiles", {5, 1, 12, 31}));
        add(place(lblDirs, "lblDirs", {4, 34, 1, 20}, "&Directories:"));
        add(place(lstDirs, "lstDirs", {5, 34, 12, 27}));
        add(place(cmdOK, "cmdOK", {17, 16, 3, 12}, "OK"));
        add(place(cmdCancel, "cmdCancel", {17, 34, 3, 12}, "Cancel"));
        defaultButton = &cmdOK;
        cancelButton = &cmdCancel;

        // ListBox raises onClick when its current entry changes, so moving through the list with
        // the keys fills the name box too.
        lstFiles.onClick = [this] {
            if (lstFiles.listIndex() >= 0) txtName.setText(lstFiles.text());
        };
        // ListBox::mouseAction selects the entry before it calls this, so a newly picked name is
        // already in the name box when accept() reads it.
        lstFiles.onDblClick = [this] { accept(); };
        lstDirs.onDblClick = [this] { enterListedDirectory(); };
        txtName.onGotFocus = [this] { selectAll(); };
        cmdOK.onClick = [this] { accept(); };
        cmdCancel.onClick = [this] { hide(); };

        // Without a file name the box starts with the pattern, and accepting that just lists the
        // files again.
        const std::string name = options.fileName.empty() ? filter_ : options.fileName;
        txtName.setText(toBytes(save && !options.offerAsGiven ? offeredSaveName(name) : name));
        refresh();
        selectName();
    }

    // Written by accept() once a name has passed its tests; Cancel hides the window and leaves it
    // as constructed.
    FileDialogResult result;

private:
    void selectAll() {
        txtName.setSelStart(0);
        txtName.setSelLength(static_cast<int>(txtName.text().size()));
    }
    void selectName() {
        selectAll();
        txtName.setFocus();
    }

    // Reads dir_ again and refills both lists. ListBox::clear drops the selection without raising
    // onClick, so the name box keeps its text and callers set it themselves.
    void refresh() {
        std::vector<std::string> files;
        std::vector<std::string> dirs;
        std::error_code ec;
        // An error ends the loop quietly: a directory that can't be read gives empty lists, and
        // one that fails midway shows what was read so far.
        for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (name.empty() || name[0] == '.') continue;
            std::error_code typeError;
            // Only regular files: a FIFO or a device picked from the list
            // could not be read as a tournament anyway.
            if (it->is_directory(typeError)) dirs.push_back(name);
            else if (it->is_regular_file(typeError) && matchesPattern(filter_, name)) files.push_back(name);
        }
        // Sorting comes before toBytes, so the order depends on the real names and not on their
        // '?' forms.
        std::sort(files.begin(), files.end(), lessNoCase);
        std::sort(dirs.begin(), dirs.end(), lessNoCase);
        lstFiles.clear();
        for (const auto& f : files) lstFiles.addItem(toBytes(f));
        lstDirs.clear();
        // The root has no relative part and so gets no ".." entry.
        if (dir_.has_relative_path()) lstDirs.addItem("..");
        for (const auto& d : dirs) lstDirs.addItem(toBytes(d));
        const std::string shown = toBytes(dirString(dir_));
        const std::size_t room = 2 * 27;
        // The label holds two rows of 27 characters. A longer path keeps its end: of 60 characters
        // the last 51 are shown after "...", which makes 54.
        lblDir.caption = shown.size() <= room ? shown : "..." + shown.substr(shown.size() - room + 3);
    }

    void changeDirectory(const fs::path& to) {
        std::error_code ec;
        dir_ = fs::absolute(to, ec).lexically_normal();
        // Going from /a/b to ".." normalizes to "/a/", whose file name is empty; parent_path makes
        // that "/a". The root is left as it is.
        if (dir_.has_relative_path() && dir_.filename().empty()) dir_ = dir_.parent_path();
        refresh();
    }

    void enterListedDirectory() {
        if (lstDirs.listIndex() < 0) return;
        // The list holds CP437 text, so it goes back to UTF-8 before it joins the path; ".." is
        // resolved by changeDirectory.
        changeDirectory(dir_ / text::cp437ToUtf8(lstDirs.text()));
        txtName.setText(toBytes(filter_));
    }

    // Works through the meanings of the input in order: a directory picked in the list, a pattern,
    // a typed directory, and last a file name. A branch that changes the directory or finds an
    // error returns with the dialog still open.
    void accept() {
        if (activeControl() == &lstDirs && lstDirs.listIndex() >= 0) {
            enterListedDirectory();
            // Focus stays in the directory list, but refresh() has cleared its selection, so
            // accepting again without picking an entry goes on to the name box.
            lstDirs.setFocus();
            return;
        }
        const std::string name(text::trimmed(text::cp437ToUtf8(txtName.text())));
        if (name.empty()) return;
        fs::path path(name);
        // Relative names count from the directory shown, not from the current directory of the
        // process.
        if (path.is_relative()) path = dir_ / path;
        std::error_code ec;
        if (name.find_first_of("*?") != std::string::npos) {
            const fs::path where = path.parent_path();
            if (fs::is_directory(where, ec)) {
                filter_ = path.filename().string();
                changeDirectory(where);
                txtName.setText(toBytes(filter_));
            } else {
                app().messageBox("Path not found", MsgButtons::OK, caption);
            }
            selectName();
            return;
        }
        if (fs::is_directory(path, ec)) {
            changeDirectory(path);
            txtName.setText(toBytes(filter_));
            selectName();
            return;
        }
        if (!save_ && !fs::exists(path, ec)) {
            // "eagles.glf" opens EAGLES.GLF, as the file list shows it.
            path = path.parent_path() / existingNameIgnoringCase(path.parent_path().string(), path.filename().string());
        }
        // Saving skips this test and the search above it, since the file need not exist yet.
        if (!save_ && !fs::is_regular_file(path, ec)) {
            app().messageBox("File not found", MsgButtons::OK, caption);
            selectName();
            return;
        }
        result.cancelled = false;
        result.fileName = path.filename().string();
        result.directory = dirString(path.parent_path());
        hide();
    }

    // Both paths and the pattern are kept in UTF-8; toBytes is applied on the way to a control.
    bool save_;
    std::string filter_;
    fs::path dir_;
    Label lblName, lblDirCaption, lblDir, lblFiles, lblDirs;
    TextBox txtName;
    ListBox lstFiles, lstDirs;
    CommandButton cmdOK, cmdCancel;
};

// The dialog lives on this stack frame, so its result is copied out before the window is
// destroyed.
FileDialogResult runFileDialog(App& app, const FileDialogOptions& options, bool save) {
    FileDialog dialog(app, options, save);
    dialog.showModal();
    return dialog.result;
}

}  // namespace

FileDialogResult App::fileOpen(const FileDialogOptions& options) { return runFileDialog(*this, options, false); }

FileDialogResult App::fileSave(const FileDialogOptions& options) { return runFileDialog(*this, options, true); }

}  // namespace brambleton::tui
