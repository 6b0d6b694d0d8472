"""Where each dialog of the document pages opens: the page, what a user sets
first so that its button is enabled, the action that opens it, the dialog's
name, and the help topic its Help button asks for (None: it has no Help
button)."""

DIALOGS = [
    ("Basics", [], "1287:click=1", "Paper Setting", 1500),
    ("Basics", [], "1898:click=1", "Paper Settings - auto tray", 1560),
    ("Basics", [], "1000:text=User Defined Size", "User Defined Paper", 1190),
    ("Layout", ["1779:check=1", "1025:text=4 Pages per Sheet"], "1124:click=1", "Style Setting", 2200),
    ("Layout", ["1286:text=Booklet"], "1128:click=1", "Booklet Setting", 2800),
    ("Layout", ["1286:text=2-sided", "1288:check=1"], "1052:click=1", "Binding Margin Setting", 2290),
    ("Layout", ["1291:check=1"], "1212:click=1", "Image Shift Setting", 2390),
    ("Layout", [], "1204:click=1", "Print Position Setting", 9300),
    ("Other", [], "1865:click=1", "Version Information", None),
    ("Watermarks/Forms", ["1208:check=1"], "1255:click=1", "Edit Watermark", 5000),
    ("Basics", [], "1133:click=1", "Save Easy Set", 9595),
    ("Basics", ["1132:text=Standard"], "1134:click=1", "Edit Easy Set", 9645),
    ("Quality", ["1028:text=ICM"], "1007:click=1", "ICM Setting", 6520),
    ("Quality", [], "1301:click=1", "Font Setting", 6350),
]
