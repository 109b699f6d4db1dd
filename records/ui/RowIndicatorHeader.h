#pragma once
// The grid's left header as a row indicator: a narrow strip with a small
// triangle beside the current row.

#include <QHeaderView>

namespace quorvel {

class RowIndicatorHeader : public QHeaderView {
    Q_OBJECT
public:
    static constexpr int kWidth = 12;

    explicit RowIndicatorHeader(QWidget* parent = nullptr);

    // Follows the current row of the view's selection model.
    void followCurrentRow();

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

} // namespace quorvel
