/* Night sky: deep blue panels, pale text, gold accents. */
QWidget { background-color: #14213d; color: #e8ecf5; }
QToolTip { background-color: #24355c; color: #f5f1dc; border: 1px solid #c9a227; }
QPushButton { background-color: #22335a; border: 1px solid #3d5489; border-radius: 4px; padding: 3px 8px; }
QPushButton:hover { background-color: #2c4172; border-color: #e0b84a; }
QPushButton:pressed { background-color: #6b5512; }
QPushButton:disabled { color: #7b87a3; background-color: #1a2848; border-color: #2c3c63; }
QLineEdit, QComboBox, QSpinBox, QDoubleSpinBox, QDateEdit, QTimeEdit, QDateTimeEdit {
    background-color: #0d172d; color: #f5f1dc; border: 1px solid #3d5489; border-radius: 3px; padding: 1px 4px;
    selection-background-color: #c9a227; selection-color: #14213d; }
QLineEdit:focus, QComboBox:focus { border-color: #e0b84a; }
QComboBox QAbstractItemView { background-color: #0d172d; color: #f5f1dc; selection-background-color: #c9a227; selection-color: #14213d; }
QTableView, QListView, QTreeView { background-color: #0d172d; alternate-background-color: #132043;
    gridline-color: #22335a; selection-background-color: #c9a227; selection-color: #14213d; }
QHeaderView::section { background-color: #22335a; color: #e8ecf5; border: none; border-right: 1px solid #3d5489; padding: 2px 4px; }
QCheckBox, QRadioButton, QLabel { background-color: transparent; }
QCheckBox::indicator, QRadioButton::indicator { background-color: #e8ecf5; border: 1px solid #7b87a3; width: 12px; height: 12px; }
QCheckBox::indicator:checked { background-color: #e0b84a; border-color: #e8ecf5; }
QRadioButton::indicator { border-radius: 6px; }
QRadioButton::indicator:checked { background-color: #e0b84a; border-color: #e8ecf5; }
QCheckBox:disabled, QRadioButton:disabled, QLabel:disabled { color: #7b87a3; }
QLineEdit:disabled, QComboBox:disabled, QSpinBox:disabled, QDoubleSpinBox:disabled, QDateEdit:disabled,
QTimeEdit:disabled, QDateTimeEdit:disabled { background-color: #1a2848; color: #7b87a3; border-color: #2c3c63; }
QCheckBox::indicator:disabled, QRadioButton::indicator:disabled { background-color: #2c3c63; border-color: #2c3c63; }
QCheckBox::indicator:checked:disabled, QRadioButton::indicator:checked:disabled { background-color: #7d6a2a; }
QMenu { background-color: #14213d; border: 1px solid #3d5489; }
QMenu::item:selected { background-color: #c9a227; color: #14213d; }
QScrollBar:vertical { background: #101b33; width: 12px; }
QScrollBar:horizontal { background: #101b33; height: 12px; }
QScrollBar::handle { background: #3d5489; border-radius: 4px; min-height: 20px; min-width: 20px; }
QSplitter::handle { background-color: #0d172d; }
