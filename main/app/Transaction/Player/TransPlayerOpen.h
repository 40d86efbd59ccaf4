#pragma once

class QModelIndex;
class QWidget;
class TransactionsPlayerWidget;

// Opens the transactions player on the rows of the list that holds index, starting at that
// row, stuck to the owner window. Null when the user may not play video (told so) or five
// players are open (told so).
TransactionsPlayerWidget* OpenTransactionsPlayer(QWidget* page, QWidget* owner, const QModelIndex& index);
