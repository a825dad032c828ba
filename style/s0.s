/* Light: soft grey panels, blue accents. */
QWidget { background-color: #f3f5f8; color: #1d2733; }
QToolTip { background-color: #ffffe1; color: #1d2733; border: 1px solid #8a97a8; }
QPushButton { background-color: #e4e9f0; border: 1px solid #b4bfcc; border-radius: 4px; padding: 3px 8px; }
QPushButton:hover { background-color: #d5e3f5; border-color: #5b8ccf; }
QPushButton:pressed { background-color: #bcd2ee; }
QPushButton:disabled { color: #98a2ae; background-color: #eceff3; border-color: #d2d8df; }
QLineEdit, QComboBox, QSpinBox, QDoubleSpinBox, QDateEdit, QTimeEdit, QDateTimeEdit {
    background-color: #ffffff; border: 1px solid #b4bfcc; border-radius: 3px; padding: 1px 4px;
    selection-background-color: #5b8ccf; selection-color: #ffffff; }
QLineEdit:focus, QComboBox:focus { border-color: #3a74c2; }
QComboBox QAbstractItemView { background-color: #ffffff; selection-background-color: #5b8ccf; selection-color: #ffffff; }
QTableView, QListView, QTreeView { background-color: #ffffff; alternate-background-color: #f0f4f9;
    gridline-color: #dde3ea; selection-background-color: #5b8ccf; selection-color: #ffffff; }
QHeaderView::section { background-color: #e4e9f0; border: none; border-right: 1px solid #c8d0da; padding: 2px 4px; }
QCheckBox, QRadioButton, QLabel { background-color: transparent; }
QCheckBox::indicator, QRadioButton::indicator { background-color: #ffffff; border: 1px solid #8a97a8; width: 12px; height: 12px; }
QCheckBox::indicator:checked { background-color: #3a74c2; border-color: #8a97a8; }
QRadioButton::indicator { border-radius: 6px; }
QRadioButton::indicator:checked { background-color: #3a74c2; border-color: #8a97a8; }
QCheckBox:disabled, QRadioButton:disabled, QLabel:disabled { color: #9a9a9a; }
QLineEdit:disabled, QComboBox:disabled, QSpinBox:disabled, QDoubleSpinBox:disabled, QDateEdit:disabled,
QTimeEdit:disabled, QDateTimeEdit:disabled { background-color: #eceff3; color: #98a2ae; border-color: #d2d8df; }
QCheckBox::indicator:disabled, QRadioButton::indicator:disabled { background-color: #dfe4ea; border-color: #d2d8df; }
QCheckBox::indicator:checked:disabled, QRadioButton::indicator:checked:disabled { background-color: #a9bddb; }
QMenu { background-color: #ffffff; border: 1px solid #b4bfcc; }
QMenu::item:selected { background-color: #5b8ccf; color: #ffffff; }
QScrollBar:vertical { background: #eceff3; width: 12px; }
QScrollBar:horizontal { background: #eceff3; height: 12px; }
QScrollBar::handle { background: #c3ccd7; border-radius: 4px; min-height: 20px; min-width: 20px; }
QSplitter::handle { background-color: #dde3ea; }
