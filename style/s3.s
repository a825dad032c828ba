/* Parchment: warm paper panels, dark brown text, terracotta accents. */
QWidget { background-color: #f4ecd8; color: #3b2a1a; }
QToolTip { background-color: #fff8e6; color: #3b2a1a; border: 1px solid #a0785a; }
QPushButton { background-color: #e8dcc0; border: 1px solid #b89f7a; border-radius: 4px; padding: 3px 8px; }
QPushButton:hover { background-color: #efd9b4; border-color: #b5562f; }
QPushButton:pressed { background-color: #e3c49a; }
QPushButton:disabled { color: #a8987f; background-color: #eee5cf; border-color: #d6c8a9; }
QLineEdit, QComboBox, QSpinBox, QDoubleSpinBox, QDateEdit, QTimeEdit, QDateTimeEdit {
    background-color: #fffaf0; border: 1px solid #b89f7a; border-radius: 3px; padding: 1px 4px;
    selection-background-color: #b5562f; selection-color: #fffaf0; }
QLineEdit:focus, QComboBox:focus { border-color: #b5562f; }
QComboBox QAbstractItemView { background-color: #fffaf0; selection-background-color: #b5562f; selection-color: #fffaf0; }
QTableView, QListView, QTreeView { background-color: #fffaf0; alternate-background-color: #f7efdc;
    gridline-color: #e3d6b8; selection-background-color: #b5562f; selection-color: #fffaf0; }
QHeaderView::section { background-color: #e8dcc0; border: none; border-right: 1px solid #cdb98f; padding: 2px 4px; }
QCheckBox, QRadioButton, QLabel { background-color: transparent; }
QCheckBox::indicator, QRadioButton::indicator { background-color: #fffaf0; border: 1px solid #a0785a; width: 12px; height: 12px; }
QCheckBox::indicator:checked { background-color: #b5562f; border-color: #a0785a; }
QRadioButton::indicator { border-radius: 6px; }
QRadioButton::indicator:checked { background-color: #b5562f; border-color: #a0785a; }
QCheckBox:disabled, QRadioButton:disabled, QLabel:disabled { color: #9a9a9a; }
QLineEdit:disabled, QComboBox:disabled, QSpinBox:disabled, QDoubleSpinBox:disabled, QDateEdit:disabled,
QTimeEdit:disabled, QDateTimeEdit:disabled { background-color: #eee5cf; color: #a8987f; border-color: #d6c8a9; }
QCheckBox::indicator:disabled, QRadioButton::indicator:disabled { background-color: #e2d6bb; border-color: #d6c8a9; }
QCheckBox::indicator:checked:disabled, QRadioButton::indicator:checked:disabled { background-color: #cfa58f; }
QMenu { background-color: #fffaf0; border: 1px solid #b89f7a; }
QMenu::item:selected { background-color: #b5562f; color: #fffaf0; }
QScrollBar:vertical { background: #eee5cf; width: 12px; }
QScrollBar:horizontal { background: #eee5cf; height: 12px; }
QScrollBar::handle { background: #cdb98f; border-radius: 4px; min-height: 20px; min-width: 20px; }
QSplitter::handle { background-color: #e3d6b8; }
