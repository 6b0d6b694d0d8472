# The model's rules with test-only rules on the watermark's frame, the font
# download format and the lists that hold a dialog's own rows (tests only):
# the dialogs' lists tell why an item is unavailable.
xqf_data_file(ZEPLOR_C_DIALOGTIPS constraint ZEPLOR_C ${variant_dir})
# The model with every dialog whose list holds its own rows or plain values:
# the colour model with its profiles, numbering and the full copy-protect
# dialog, overlay forms held in the device, and the dialog texts' reasons.
xqf_data_file(ZEPLOR_D_DIALOGTIPS xqf ZEPLOR_D ${CMAKE_CURRENT_SOURCE_DIR}/variants/color
              ${CMAKE_CURRENT_SOURCE_DIR}/variants/colorprofiles ${CMAKE_CURRENT_SOURCE_DIR}/variants/numbering
              ${CMAKE_CURRENT_SOURCE_DIR}/variants/printeroverlay ${CMAKE_CURRENT_SOURCE_DIR}/variants/dialogtexts)
