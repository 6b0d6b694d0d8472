#!/usr/bin/env bash
# Writes a PNG of every page of printing preferences and printer properties,
# of every dialog template of the driver and of the preset bar into
# docs/pages/, as they show under Wine on an Xvfb display. Run it after a
# build; it replaces the PNGs.
#   scripts/pages-png.sh [display]      (default :13)
# Each picture is the window's client area (no window manager draws frames
# under Xvfb), taken once the window is on top and painted whole.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
display=${1:-:13}
out="$root/docs/pages"
work=$(mktemp -d)
# The display prefix scripts/wine-run.sh gives programs under ZEPLOR_WINE_DISPLAY.
prefix="$root/build/wineprefix-display"
end_session() { WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  end_session
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
sleep 1
export DISPLAY=$display ZEPLOR_WINE_DISPLAY=1
# A fresh prefix: forms, presets and file-dialog folders an earlier run left
# in it would show in the pictures, which then depend on that run and not
# on the tree alone.
end_session
rm -rf "$prefix"
host=("$root/scripts/wine-run.sh" "$root/build/test/zeplorhost.exe")
# Programs run in the work folder, not in this repository.
cd "$work"
printer="lumero M5X Pages"
"${host[@]}" install "$printer" --driver-set "$root/build/bin" >/dev/null

# A Windows path for a file of the work folder.
winfile() { echo "Z:${work//\//\\}\\$1"; }
# The printers of one driver share its files: a printer of a test-only
# variant of the model (its data file in the model's set) installs the
# variant's files for every printer, so each block that draws a variant
# installs it first and the model's own set again when it is done.
install_variant() { # folder, data file variant, printer
  cp -r "$root/build/bin" "$work/$1"
  cp "$root/build/test/ZEPLOR_D_$2.XQF" "$work/$1/ZEPLOR_D.XQF"
  "${host[@]}" install "$3" --driver-set "$(winfile "$1")" >/dev/null
}
model() { "${host[@]}" install "$printer" --driver-set "$root/build/bin" >/dev/null; }
slug() { tr 'A-Z' 'a-z' | tr -cs 'a-z0-9' '-' | sed 's/^-//; s/-$//'; }
to_png() { /usr/bin/convert "$work/$1" "$out/$2.png"; }
# A picture whose window does not open is reported, and the others are still
# drawn.
missed() { echo "no picture: $1" >&2; }

mkdir -p "$out"
rm -f "$out"/*.png
for sheet in preferences properties; do
  flag=(); [ "$sheet" = properties ] && flag=(--printer-sheet)
  count=$("${host[@]}" pages "$printer" "${flag[@]}" | tr -d '\r')
  for ((i = 0; i < count; i++)); do
    title=$("${host[@]}" drive "$printer" "${flag[@]}" --page "$i" --capture "$(winfile page.bmp)" cancel |
      tr -d '\r' | sed -n 's/^page: //p')
    to_png page.bmp "$sheet-$i-$(echo "$title" | slug)"
    [ "$sheet-$title" = preferences-Layout ] && layout_page=$i
    [ "$sheet-$title" = preferences-Other ] && other_page=$i
    [ "$sheet-$title" = "preferences-Cover Page" ] && cover_page=$i
    [ "$sheet-$title" = preferences-Watermarks/Forms ] && watermark_page=$i
    [ "$sheet-$title" = preferences-Quality ] && quality_page=$i
  done
done
# The Layout page's dialogs as the page opens them: the model's texts, the
# ranges and the values of the printer's default settings.
layout_dialog() {  # name, then the page actions that open and capture it
  local name=$1
  shift
  "${host[@]}" drive "$printer" --page "$layout_page" "$@" cancel >/dev/null
  to_png "$name.bmp" "layout-$name"
}
layout_dialog style-setting "1779:check=1" "1124:dialog=capture=$(winfile style-setting.bmp);cancel"
layout_dialog binding-margin "1288:check=1" "1052:dialog=capture=$(winfile binding-margin.bmp);cancel"
layout_dialog image-shift "1291:check=1" "1212:dialog=capture=$(winfile image-shift.bmp);cancel"
layout_dialog booklet "1286:text=Booklet" "1128:dialog=capture=$(winfile booklet.bmp);cancel"
layout_dialog print-position "1204:dialog=capture=$(winfile print-position.bmp);cancel"
# The Cover Page with a front cover, a back cover and separator pages chosen.
"${host[@]}" drive "$printer" --page "$cover_page" --capture "$(winfile page.bmp)" 1148:check=1 1150:check=1 \
  1149:check=1 cancel >/dev/null && to_png page.bmp cover-page-chosen
# Save Easy Set with a name, an icon and a comment typed, then that preset
# saved and Edit Easy Set on it with the detail view, opened from the preset
# bar of the Basics page.
report="1901:type=Team report;1903:select=57;1906:type=Two pages a sheet on both sides, stapled at the upper left."
"${host[@]}" drive "$printer" --page 0 "1133:dialog=$report;capture=$(winfile preset-save.bmp);cancel" cancel >/dev/null &&
  to_png preset-save.bmp preset-save
"${host[@]}" drive "$printer" --page 0 "1133:dialog=$report;1904:check=0;ok" ok >/dev/null || missed "preset Team report saved"
"${host[@]}" drive "$printer" --page 0 "1134:dialog=1907:text=Team report;1914:click=1;capture=$(winfile preset-edit.bmp);cancel" \
  cancel >/dev/null && to_png preset-edit.bmp preset-edit-detail
for id in $("${host[@]}" dialog list | tr -d '\r'); do
  "${host[@]}" dialog "$id" --capture "$(winfile dialog.bmp)" >/dev/null && to_png dialog.bmp "dialog-$id"
done
# The Version information dialog as the Other page opens it: the driver's
# name, its versions and the maker's lines, which its bare template lacks.
"${host[@]}" drive "$printer" --page "$other_page" "1865:dialog=capture=$(winfile dialog.bmp);cancel" cancel \
  >/dev/null && to_png dialog.bmp dialog-186
# The Finish page's Perfect Binding and TAB image shift dialogs, which only a
# machine with a perfect binder and tab paper opens: on a printer of the
# test-only variant of the model that has both.
bindery="lumero M5X Bindery"
install_variant bindery BINDERY "$bindery"
finish=$("${host[@]}" pages "$bindery" --titles | tr -d '\r' | sed -n 's/^page \([0-9]*\): Finish$/\1/p')
"${host[@]}" drive "$bindery" --page "$finish" 2304:check=1 \
  "dialog=2311:select=2;capture=$(winfile dialog.bmp);cancel" 2305:click=1 cancel >/dev/null && to_png dialog.bmp dialog-2308
"${host[@]}" drive "$bindery" --page "$finish" 2306:check=1 \
  "dialog=capture=$(winfile dialog.bmp);cancel" 2307:click=1 cancel >/dev/null && to_png dialog.bmp dialog-2322
model
# The preset file dialog (template 169) as it shows: the system's save dialog
# with the driver's part below it, opened by Edit Easy Set's Export...
"${host[@]}" drive "$printer" --page 0 \
  "1134:dialog=1907:text=Booklet;1912:dialog=[1148:type=Booklet.vsf;capture=$(winfile file.bmp);cancel];cancel" \
  cancel >/dev/null && to_png file.bmp dialog-169
# The middle-server authentication dialog, built in memory from a setting
# with a field of every type.
(cd "$root/build/test" &&
  ZEPLOR_MIDDLE_CAPTURE="$(winfile middle.bmp)" "$root/scripts/wine-run.sh" test_signin.exe \
    --gtest_filter='MiddleServerDialogWindow.*' >"$work/middle.txt" 2>&1) && to_png middle.bmp dialog-middle-server
# The Basics page's paper dialogs as a user opens them from the page, filled
# from the model's data (their bare templates above show no items).
paper_dialog() { # picture, then the actions that open the dialog
  local name=$1
  shift
  if "${host[@]}" drive "$printer" --page 0 "$@" cancel >/dev/null; then to_png dialog.bmp "$name"; else missed "$name"; fi
}
paper_dialog basics-paper-setting "1287:dialog=1848:row=Tray 2;capture=$(winfile dialog.bmp);cancel"
paper_dialog basics-paper-setting-auto-tray "1898:dialog=capture=$(winfile dialog.bmp);cancel"
paper_dialog basics-user-defined-paper "dialog=capture=$(winfile dialog.bmp);cancel" "1000:text=User Defined Size"
# The stop icon beside the paper source after an envelope moved the job to
# the bypass tray, and the information icon beside the media.
"${host[@]}" drive "$printer" --page 0 --capture "$(winfile page.bmp)" "1006:text=Tray 1" "1000:text=Envelope #10" \
  cancel >/dev/null && to_png page.bmp basics-stop-icon
# The pages only an application outside the driver shows, through the
# stand-in's outside caller (zeplorhost outside), and the dialogs they open.
outside() { # picture, template, procedure, session, then the actions
  local name=$1 template=$2 procedure=$3 session=$4
  shift 4
  if "${host[@]}" outside "$printer" "$template" "$procedure" --session "$session" "$@" cancel >/dev/null; then
    to_png dialog.bmp "$name"
  else
    missed "$name"
  fi
}
outside outside-161-initialize 161 Prc_DocInitializeProc document --capture "$(winfile dialog.bmp)"
outside outside-158-attestation-setting 161 Prc_DocInitializeProc document "1866:check=1" \
  "1867:dialog=capture=$(winfile dialog.bmp);cancel"
outside outside-159-email-setting 161 Prc_DocInitializeProc document "1218:check=1" \
  "1233:dialog=capture=$(winfile dialog.bmp);cancel"
outside outside-107-settings 107 Prc_PrnSettingsProc outside --capture "$(winfile dialog.bmp)"
outside outside-157-settings-attestation 157 Prc_PrnSettingsProc outside --capture "$(winfile dialog.bmp)"
outside outside-115-custom-paper-setting 107 Prc_PrnSettingsProc outside \
  "1232:dialog=1549:click=1;1553:type=Index card;capture=$(winfile dialog.bmp);cancel"
outside outside-156-configure-trays 156 Prc_PrnDeviceOptionProc printer --capture "$(winfile dialog.bmp)"
outside outside-177-configure-encryption 177 Prc_PrnDeviceOptionProc printer --capture "$(winfile dialog.bmp)"
outside outside-104-watermarks-forms 104 Prc_DocWOProc document "1208:check=1" "1280:text=DRAFT" \
  "1202:check=1" "2113:check=1" "2114:check=1" --capture "$(winfile dialog.bmp)"
# The full template's stamp dialogs as its buttons open them: Header / Footer
# Detail, the date/time/page edit dialog and, from it, the date and time
# format dialog.
outside dialog-185 104 Prc_DocWOProc document "1202:check=1" "1162:dialog=capture=$(winfile dialog.bmp);cancel"
outside dialog-2055 104 Prc_DocWOProc document "2113:check=1" "2114:check=1" \
  "2115:dialog=capture=$(winfile dialog.bmp);cancel"
outside dialog-2083 104 Prc_DocWOProc document "2113:check=1" \
  "2115:dialog=[2060:dialog=capture=$(winfile dialog.bmp)|cancel;cancel]"
# The Copy Protect dialog as the full template's button opens it, on the
# model (dialog type 2): its print items page without the distribution and
# job numbers, its reduced composite method page (192), and the pattern's
# colour dialog (2090) that page opens.
outside dialog-2124 104 Prc_DocWOProc document "1164:check=1" "1166:dialog=capture=$(winfile dialog.bmp);cancel"
outside dialog-192 104 Prc_DocWOProc document "1164:check=1" \
  "1166:dialog=2125:select=1|capture=$(winfile dialog.bmp)|cancel"
outside dialog-2090 104 Prc_DocWOProc document "1164:check=1" \
  "1166:dialog=[2125:select=1;2158:dialog=[capture=$(winfile dialog.bmp);cancel];cancel]"
outside outside-106-version 106 Prc_DocVersionProc document --capture "$(winfile dialog.bmp)"
# The overlay dialogs: Overlay Information (119) on a recorded form of the
# work folder imported through the form file dialog, whose driver's part
# (108) is drawn as it opens in import mode; on printers of the test-only
# variants whose forms are held in the device, Overlay Information (195) and
# the form management dialogs (127 beside the device's forms, 194 the
# driver's list alone) with a form typed in.
python3 - "$work/Letterhead.vfo" <<'PY'
import struct, sys
head = b"VFO2" + struct.pack("<HH", 2, 224) + bytes(8) + b"Letterhead".ljust(64, b"\0")
head += struct.pack("<iiHHHH", 2100, 2970, 1, 1, 600, 0) + bytes(128)
open(sys.argv[1], "wb").write(head + b"%!PS-Adobe-3.0\n")
PY
outside dialog-108 104 Prc_DocWOProc document \
  "1279:dialog=1277:dialog=[1148:type=$(winfile Letterhead.vfo);capture=$(winfile dialog.bmp);cancel];cancel"
outside dialog-119 104 Prc_DocWOProc document \
  "1279:dialog=1277:dialog=[1148:type=$(winfile Letterhead.vfo);ok];capture=$(winfile dialog.bmp);cancel"
for variant in printeroverlay:127 printeroverlay2:194; do
  name=${variant%%:*}
  install_variant "$name" "${name^^}" "lumero M5X $name"
  [ "$name" = printeroverlay ] && "${host[@]}" outside "lumero M5X $name" 104 Prc_DocWOProc --session document \
    "1279:dialog=capture=$(winfile dialog.bmp);cancel" cancel >/dev/null && to_png dialog.bmp dialog-195
  "${host[@]}" outside "lumero M5X $name" 104 Prc_DocWOProc --session document \
    "1279:dialog=1143:dialog=[1569:click=1;1572:type=Letterhead;1574:type=Company letterhead;capture=$(winfile dialog.bmp);cancel];cancel" \
    cancel >/dev/null && to_png dialog.bmp "dialog-${variant##*:}"
done
model
outside outside-155-media-type-setting 156 Prc_PrnDeviceOptionProc printer --hook 156 \
  "1847:dialog=1844:row=Tray 1;capture=$(winfile dialog.bmp);cancel"
# The two smaller Media Type Setting dialogs (165 without the weight, 166
# with size, direction and type only), on printers of the model's test-only
# variants whose media dialog is of those kinds.
for kind in 2 3; do
  install_variant "mediatype$kind" "MEDIATYPE$kind" "lumero M5X Media $kind"
  "${host[@]}" outside "lumero M5X Media $kind" 156 Prc_PrnDeviceOptionProc --session printer --hook 156 \
    "1847:dialog=1844:row=Tray 1;capture=$(winfile dialog.bmp);cancel" cancel >/dev/null &&
    to_png dialog.bmp "outside-16$((kind + 3))-media-type-setting"
done
model
# The short date/time/page dialog (191), on a printer of the model's
# test-only variant whose dialog type is not 1.
install_variant datetime2 DATETIME2 "lumero M5X DateTime 2"
"${host[@]}" outside "lumero M5X DateTime 2" 104 Prc_DocWOProc --session document "2113:check=1" \
  "2115:dialog=capture=$(winfile dialog.bmp);cancel" cancel >/dev/null && to_png dialog.bmp dialog-191
model
cp "$out/preferences-0-basics.png" "$root/docs/printing-preferences.png"
# The numbering dialog as the full Watermarks/Forms template opens it, on a
# printer of the model's test-only numbering variant.
install_variant numbering NUMBERING "lumero M5X Numbering"
"${host[@]}" outside "lumero M5X Numbering" 104 Prc_DocWOProc --session document "2338:check=1" \
  "2339:dialog=capture=$(winfile dialog.bmp);cancel" cancel >/dev/null && to_png dialog.bmp outside-193-numbering
# The full Copy Protect dialog of that variant (dialog type 1): the print
# items page whole (2126), the composite method page with the background
# pattern and the stamp (2145), the stamp's colour dialog (2103) and the
# distribution number dialog (183) as the print items page opens it.
numbering() { # picture, then the actions
  local name=$1
  shift
  "${host[@]}" outside "lumero M5X Numbering" 104 Prc_DocWOProc --session document "1164:check=1" "$@" cancel \
    >/dev/null && to_png dialog.bmp "$name"
}
numbering dialog-2126 "1166:dialog=2135:check=1|capture=$(winfile dialog.bmp)|cancel"
numbering dialog-2145 "1166:dialog=2125:select=1|capture=$(winfile dialog.bmp)|cancel"
numbering dialog-2103 "1166:dialog=[2125:select=1;2148:check=1;2164:dialog=[capture=$(winfile dialog.bmp);cancel];cancel]"
numbering dialog-183 "1166:dialog=[2135:check=1;2138:dialog=[capture=$(winfile dialog.bmp);cancel];cancel]"
# The small copy-protect dialog (198) that the full template's button opens
# on a printer of the model's test-only variant whose dialog type is 3.
install_variant copyprotect3 COPYPROTECT3 "lumero M5X Copy Protect 3"
"${host[@]}" outside "lumero M5X Copy Protect 3" 104 Prc_DocWOProc --session document "1164:check=1" \
  "1166:dialog=capture=$(winfile dialog.bmp);cancel" cancel >/dev/null && to_png dialog.bmp dialog-198
model
# The Watermarks/Forms page with DRAFT chosen from the printer's watermarks,
# and the Edit Watermark dialog as the page opens it on DRAFT: the list of
# shared and personal watermarks and the preview of the page.
"${host[@]}" drive "$printer" --page "$watermark_page" --capture "$(winfile page.bmp)" "1208:check=1" "1280:text=DRAFT" \
  cancel >/dev/null && to_png page.bmp "preferences-$watermark_page-watermarks-forms"
"${host[@]}" drive "$printer" --page "$watermark_page" "1208:check=1" "1280:text=DRAFT" \
  "1255:dialog=capture=$(winfile dialog.bmp);cancel" cancel >/dev/null && to_png dialog.bmp dialog-111
# The Quality page's dialogs as the page opens them: ICM Setting for the ICM
# colour matching, Font Setting in a sheet (without its substitution table).
"${host[@]}" drive "$printer" --page "$quality_page" "1028:text=ICM" \
  "1007:dialog=capture=$(winfile dialog.bmp);cancel" cancel >/dev/null && to_png dialog.bmp quality-icm-setting
"${host[@]}" drive "$printer" --page "$quality_page" "1301:dialog=capture=$(winfile dialog.bmp);cancel" cancel \
  >/dev/null && to_png dialog.bmp quality-font-setting
# The colour model (its data variant): the Quality page of its preferences,
# the Color Adjustment dialog the page opens, and the colour page 105 of an
# outside caller.
colour="lumero M5X Colour"
install_variant colour COLOR "$colour"
colour_quality=$("${host[@]}" pages "$colour" --titles | tr -d '\r' | sed -n 's/^page \([0-9]*\): Quality$/\1/p')
"${host[@]}" drive "$colour" --page "$colour_quality" --capture "$(winfile page.bmp)" cancel >/dev/null &&
  to_png page.bmp quality-colour-model
"${host[@]}" drive "$colour" --page "$colour_quality" "1295:dialog=capture=$(winfile dialog.bmp);cancel" cancel \
  >/dev/null && to_png dialog.bmp quality-color-adjustment
"${host[@]}" outside "$colour" 105 Prc_DocQualityProc --session document --capture "$(winfile dialog.bmp)" cancel \
  >/dev/null && to_png dialog.bmp outside-105-quality-colour
# The Color Setting dialog of the custom colour matching as the colour
# Quality page opens it, and its Color Profile Management dialog (126) with
# a profile of the user's list chosen; the reduced management dialog (2524)
# of a model whose colour-setting type is 2 (a test-only variant).
"${host[@]}" drive "$colour" --page "$colour_quality" "1028:text=Custom" \
  "1007:dialog=capture=$(winfile dialog.bmp);cancel" cancel >/dev/null && to_png dialog.bmp quality-color-setting
"${host[@]}" drive "$colour" --page "$colour_quality" "1028:text=Custom" \
  "1007:dialog=[1528:dialog=[1540:click=1;1543:type=Office-RGB.icc;1545:type=Office RGB;ok];ok]" ok >/dev/null
"${host[@]}" drive "$colour" --page "$colour_quality" "1028:text=Custom" \
  "1007:dialog=[1528:dialog=[1538:row=Office-RGB.icc;capture=$(winfile dialog.bmp);cancel];cancel]" cancel \
  >/dev/null && to_png dialog.bmp quality-color-profile-management
install_variant colour2 COLOR2 "$colour 2"
"${host[@]}" drive "$colour 2" --page "$colour_quality" "1028:text=Custom" \
  "1007:dialog=[1528:dialog=[1540:click=1;1543:type=Press-CMYK.icc;1545:type=Coated press;ok];ok]" ok >/dev/null
"${host[@]}" drive "$colour 2" --page "$colour_quality" "1028:text=Custom" \
  "1007:dialog=[1528:dialog=[1538:row=Press-CMYK.icc;capture=$(winfile dialog.bmp);cancel];cancel]" cancel \
  >/dev/null && to_png dialog.bmp quality-color-profile-management-driver
# Every Color Setting template, one colour-setting type at a time (the
# model's type 1 and test-only variants of the colour model): as the outside
# caller's colour Quality page opens it with a document session, and
# without a session on the caller's own settings of the custom colour
# matching. Printers of one driver share its files: each is installed right
# before it is drawn.
colour_setting() { # type, its data file, the template with a session, the one without
  local kind=$1 data=$2 with=$3 without=$4 p="lumero M5X Colour Type $1"
  cp -r "$root/build/bin" "$work/type$kind"
  cp "$root/build/test/$data" "$work/type$kind/ZEPLOR_D.XQF"
  "${host[@]}" install "$p" --driver-set "$(winfile "type$kind")" >/dev/null
  "${host[@]}" outside "$p" 105 Prc_DocQualityProc --session document "1028:text=Custom" \
    "1007:dialog=capture=$(winfile dialog.bmp);cancel" --oemdev "$(winfile custom.oem)" ok >/dev/null &&
    to_png dialog.bmp "color-setting-$with"
  "${host[@]}" outside "$p" 105 Prc_DocQualityProc --session empty --record "$(winfile custom.oem)" \
    "1007:dialog=capture=$(winfile dialog.bmp);cancel" cancel >/dev/null && to_png dialog.bmp "color-setting-$without"
}
colour_setting 1 ZEPLOR_D_COLOR.XQF 122 123
colour_setting 2 ZEPLOR_D_COLOR2.XQF 124 125
colour_setting 3 ZEPLOR_D_COLOR3.XQF 128 123-type3
colour_setting 4 ZEPLOR_D_COLOR4.XQF 2505 2506
colour_setting 5 ZEPLOR_D_COLOR5.XQF 2507 2508
colour_setting 6 ZEPLOR_D_COLOR6.XQF 2529 2530
"${host[@]}" install "$colour" --driver-set "$(winfile colour)" >/dev/null
# The colour-adjust view as an application hosts it (zeplorhost coladjust)
# with each of its pages in sight: the graphics object's page alone in the
# view's frame on the colour model, the others on a printer of its
# test-only variant whose view offers the profiles (inside a document sheet
# the profile page is a tab, outside it the colour balance).
coladjust() { # picture, printer, session, then the actions
  local name=$1 on=$2 session=$3
  shift 3
  "${host[@]}" coladjust "$on" --session "$session" --capture "$(winfile view.bmp)" "$@" cancel >/dev/null &&
    to_png view.bmp "$name"
}
"${host[@]}" install "$colour" --driver-set "$(winfile colour)" >/dev/null
coladjust coladjust-146-162-graphics-alone "$colour" outside 1741:check=1 1739:select=2
cp -r "$root/build/bin" "$work/colourprof"
cp "$root/build/test/ZEPLOR_D_COLORPROF.XQF" "$work/colourprof/ZEPLOR_D.XQF"
"${host[@]}" install "$colour Profiles" --driver-set "$(winfile colourprof)" >/dev/null
coladjust coladjust-146-147-color-matching "$colour Profiles" outside
coladjust coladjust-146-148-color-balance "$colour Profiles" outside page=1
coladjust coladjust-146-149-gray-and-screen "$colour Profiles" outside page=2
coladjust coladjust-146-189-profiles "$colour Profiles" document 1741:check=1 1739:select=1 page=1
coladjust coladjust-146-162-graphics "$colour Profiles" document 1741:check=1 1739:select=2 page=1
model
# The preset bar on the Basics page with that preset chosen: its kind and
# its own icon beside its name.
"${host[@]}" drive "$printer" --page 0 "1132:text=Team report" --capture "$(winfile bar.bmp)" cancel >/dev/null &&
  /usr/bin/convert "$work/bar.bmp" -crop 442x32+6+31 +repage "PNG24:$out/preset-bar.png"
ls "$out"
