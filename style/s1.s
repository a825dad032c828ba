/* Dark: charcoal panels, light text, teal accents. */
QWidget { background-color: #2b2f36; color: #e6e8eb; }
QToolTip { background-color: #3a404a; color: #f2f4f6; border: 1px solid #6b7685; }
QPushButton { background-color: #3a404a; border: 1px solid #566070; border-radius: 4px; padding: 3px 8px; }
QPushButton:hover { background-color: #46505d; border-color: #4fb3b0; }
QPushButton:pressed { background-color: #2f6f6d; }
QPushButton:disabled { color: #7d8591; background-color: #30353c; border-color: #454c57; }
QLineEdit, QComboBox, QSpinBox, QDoubleSpinBox, QDateEdit, QTimeEdit, QDateTimeEdit {
    background-color: #1f2227; color: #f2f4f6; border: 1px solid #566070; border-radius: 3px; padding: 1px 4px;
    selection-background-color: #2f8f8c; selection-color: #ffffff; }
QLineEdit:focus, QComboBox:focus { border-color: #4fb3b0; }
QComboBox QAbstractItemView { background-color: #1f2227; color: #f2f4f6; selection-background-color: #2f8f8c; }
QTableView, QListView, QTreeView { background-color: #1f2227; alternate-background-color: #262a30;
    gridline-color: #3a404a; selection-background-color: #2f8f8c; selection-color: #ffffff; }
QHeaderView::section { background-color: #3a404a; color: #e6e8eb; border: none; border-right: 1px solid #4a525e; padding: 2px 4px; }
QCheckBox, QRadioButton, QLabel { background-color: transparent; }
QCheckBox::indicator, QRadioButton::indicator { background-color: #e6e8eb; border: 1px solid #8a94a3; width: 12px; height: 12px; }
QCheckBox::indicator:checked { background-color: #4fb3b0; border-color: #e6e8eb; }
QRadioButton::indicator { border-radius: 6px; }
QRadioButton::indicator:checked { background-color: #4fb3b0; border-color: #e6e8eb; }
QCheckBox:disabled, QRadioButton:disabled, QLabel:disabled { color: #7d8591; }
QLineEdit:disabled, QComboBox:disabled, QSpinBox:disabled, QDoubleSpinBox:disabled, QDateEdit:disabled,
QTimeEdit:disabled, QDateTimeEdit:disabled { background-color: #30353c; color: #7d8591; border-color: #454c57; }
QCheckBox::indicator:disabled, QRadioButton::indicator:disabled { background-color: #454c57; border-color: #454c57; }
QCheckBox::indicator:checked:disabled, QRadioButton::indicator:checked:disabled { background-color: #3f6f6d; }
QMenu { background-color: #2b2f36; border: 1px solid #566070; }
QMenu::item:selected { background-color: #2f8f8c; color: #ffffff; }
QScrollBar:vertical { background: #23272d; width: 12px; }
QScrollBar:horizontal { background: #23272d; height: 12px; }
QScrollBar::handle { background: #566070; border-radius: 4px; min-height: 20px; min-width: 20px; }
QSplitter::handle { background-color: #1f2227; }
